#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh game
[[ -f build/release/build.ninja ]] || cmake --preset release -DQUILLMOOR_TESTS=OFF
cmake --build --preset release --target quillmoor playtest
exec build/release/quillmoor
