#!/usr/bin/env bash
# Fails on an include of a library that a folder may not use, by ARCHITECTURE.md's map. The build's include roots keep
# the folders of src/ apart, but not the headers in the system's own folders, so this reads every include line.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly outside='SDL[^/]*\.h|SDL2/|GLES[0-9]*/|GL/|EGL/|KHR/|curl/|webp/'
readonly data='yaml-cpp/'
readonly game=(src/framework src/services src/terrain src/hud src/level src/enemies src/scenery src/menus src/minigames)
status=0

# forbid PATTERN WHAT FOLDER...: no file of the folders, sources and headers or (WHAT=headers) headers only, may
# include a header whose path matches.
forbid() {
    local -r pattern=$1 what=$2
    shift 2
    local names=(-name '*.h')
    [[ $what == headers ]] || names+=(-o -name '*.cpp')
    local files=() folder found
    for folder in "$@"; do
        # A folder that has moved or lost its files would otherwise pass unread.
        mapfile -t found < <(find "$folder" -type f \( "${names[@]}" \) 2>/dev/null | sort)
        if ((${#found[@]} == 0)); then
            echo "check-includes: no $what in $folder" >&2
            status=1
        fi
        files+=("${found[@]}")
    done
    ((${#files[@]} > 0)) || return 0
    # grep answers 0 for a match, 1 for none and 2 when it could not read a file, which must not pass either.
    local grepped=0
    grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "${files[@]}" >&2 || grepped=$?
    if ((grepped == 0)); then
        echo "check-includes: the lines above include what $* may not use" >&2
        status=1
    elif ((grepped != 1)); then
        echo "check-includes: could not read the files of $*" >&2
        status=1
    fi
}

forbid "$outside|$data" sources "${game[@]}"
forbid "$outside" sources src/engine
# The engine reads scenes with yaml-cpp, but what it offers the game must not show it.
forbid "$data" headers src/engine
exit "$status"
