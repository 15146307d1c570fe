#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real window on an X server: it shows "Vestral v1.0", a second start is
# refused with its message and opens no window, and the first ends cleanly through File > Exit.
# Usage (inside xvfb-run): smoke.sh <vestral executable>
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "smoke: $*" >&2; exit 1; }

"$program" &
first=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vestral v1\.0$' | head -1) || fail "no window 'Vestral v1.0'"
echo "main window $main"

"$program" &
second=$!
refusal=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vestral$' | head -1) || fail "second start showed no message"
windows=$(xdotool search --onlyvisible --name '^Vestral v1\.0$' | wc -l)
[ "$windows" -eq 1 ] || fail "second start opened a window of its own ($windows main windows)"
# No window manager runs here: give the focus by hand and type as a user would.
sleep 1
xdotool windowfocus "$refusal"
sleep 0.5
xdotool key Return
timeout 30 tail --pid="$second" -f /dev/null || fail "second start did not end after its message"
wait "$second" || fail "second start ended with an error"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"

xdotool windowfocus "$main"
sleep 0.5
xdotool key alt+f
sleep 1
xdotool key x
timeout 30 tail --pid="$first" -f /dev/null || fail "File > Exit did not end the program"
wait "$first" || fail "the program ended with an error"
echo "smoke: ok"
