#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws docs/cards.png, the contact sheet of every drawn card. Given card IDs ("1,18,20")
# and a file, it draws just those cards at full size into the file instead, for a closer look;
# a third argument enlarges them (2 for twice the size).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target vestral-cardsheet -j2 >/dev/null
if [[ $# -ge 2 ]]; then
  "$build/tools/cardbuilder/vestral-cardsheet" --cards data/cards.json --only "$1" --out "$2" --zoom "${3:-1}"
else
  "$build/tools/cardbuilder/vestral-cardsheet" --cards data/cards.json --out docs/cards.png
fi
