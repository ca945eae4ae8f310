#!/usr/bin/env bash
# Installs what is missing, checks the format and what each folder includes, and runs every test twice: as released, and under the sanitizers. Then
# replays the fuzzers' saved inputs.
set -euo pipefail
if (($#)); then
    echo "usage: ./test.sh (no options: it installs what is missing, then checks and tests everything)" >&2
    exit 2
fi
cd "$(dirname "$0")"

scripts/install-packages.sh game tests
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
scripts/check-includes.sh

unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
for preset in release asan; do
    cmake --preset "$preset" -DQUILLMOOR_TESTS=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz --parallel "$(nproc)"
