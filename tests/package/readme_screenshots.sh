#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata shows every screenshot the README shows, and names no other.
# Usage: readme_screenshots.sh <README.md> <metainfo file>
set -euo pipefail
readme=$(grep -o 'docs/screenshots/[A-Za-z0-9_-]*\.png' "$1" | sed 's|.*/||' | sort -u)
metadata=$(grep -o '<image>[^<]*</image>' "$2" | sed 's|</\?image>||g; s|.*/||' | sort -u)
if [ "$readme" != "$metadata" ]; then
    diff <(echo "$readme") <(echo "$metadata") >&2 || true
    echo "metadata and README show different screenshots" >&2
    exit 1
fi
echo "metadata: $(echo "$metadata" | wc -l) screenshots, as in the README"
