#!/usr/bin/env bash
# Redraws docs/cards.png, the contact sheet of every drawn card. With a folder argument it
# also writes each card at full size there, for a closer look.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target vestral-cardsheet -j2
args=(--cards data/cards.json --out docs/cards.png)
[[ $# -gt 0 ]] && args+=(--each "$1")
"$build/tools/cardbuilder/vestral-cardsheet" "${args[@]}"
