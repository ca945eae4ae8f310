#!/usr/bin/env bash
# Plays the real program as a new player would, under xvfb-run: a name, a control scheme, into the opening level, and
# out. Then starts it again, to see that it kept them. It sees only the save file, so it retries until that changes.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy LANG=C.UTF-8
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
key=$(sed -n 's/.*encryptionKey: "\(.*\)"/\1/p' "$(dirname "$0")/../../data/templates/services/managers.yaml" | tr -d '\n' | od -An -tx1 | tr -d ' \n')

saved() {
    sed -n 's|.*<profile>\(.*\)</profile>|\1|p' "$XDG_DATA_HOME/Quillmoor/00savegame.xml" 2>/dev/null |
        openssl enc -d -aes-256-ecb -a -A -K "$key" 2>/dev/null | grep -q "$1"
}

until_saved() {
    for _ in {1..30}; do
        "${@:2}"
        if saved "$1"; then return; fi
    done
    echo "the save never came to hold $1" >&2
    exit 1
}

click() { xdotool mousemove "$1" "$2" click 1 sleep 0.5; }
give_name() { click 650 478 && xdotool type Ada && xdotool sleep 0.3 key Return sleep 1; }
choose_tilt() { for _ in {1..6}; do click 640 220; done && click 650 570 && sleep 1; }

start() { "$game" 2>>"$XDG_DATA_HOME/errors" & }
# Down to a single pixel and back, with a key held: the game draws on and logs nothing.
shrink_and_grow() {
    local window
    window=$(xdotool search --sync --pid $! | head -1)
    xdotool keydown Right
    for size in "1 1" "640 360" "1 1" "1280 720"; do xdotool windowsize "$window" $size sleep 0.5; done
    xdotool keyup Right
}
# SDL turns the signal into a request to close the window.
close() { kill $! && wait $!; }

start
until_saved '<name>Ada</name>' give_name
until_saved '<hudmode>AccelerometerWithJump<' choose_tilt
shrink_and_grow
xdotool keydown Right sleep 1 key space keyup Right
close

start
sleep 3
close
for kept in '<name>Ada</name>' '<hudmode>AccelerometerWithJump<' StartedGame; do until_saved "$kept" true; done
! grep '^error: ' "$XDG_DATA_HOME/errors" | grep -v XDG_RUNTIME_DIR
