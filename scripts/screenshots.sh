#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Vestral and saves pictures of its windows under docs/screenshots, drawn on a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
scripts/build.sh
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/screenshots/vestral-screenshots" docs/screenshots "$build/app/learn.dll"
ls docs/screenshots
