#!/usr/bin/env bash
# Configures and builds Vestral into ./build (set BUILD_DIR to choose another folder).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
