#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package holds every file in its place, and the program unpacked from it finds its card
# database and help page and runs until it is ended.
# Usage: installed_start.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
arch=$(dpkg --print-architecture)
deb=$(find "$work" -maxdepth 1 -name "vestral_*_${arch}.deb" | head -1)
[ -n "$deb" ] || fail "no vestral_<version>_${arch}.deb in $(ls "$work")"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6sql6 libc6 libqt6sql6-sqlite; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vestral usr/share/vestral/learn.dll usr/share/vestral/help/index.html \
            usr/share/applications/org.vestral.Vestral.desktop usr/share/metainfo/org.vestral.Vestral.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.vestral.Vestral.svg \
            usr/share/icons/hicolor/256x256/apps/org.vestral.Vestral.png \
            usr/share/doc/vestral/copyright usr/share/doc/vestral/changelog.gz usr/share/man/man1/vestral.1.gz; do
    [ -s "$root/$file" ] || fail "the package lacks $file"
done

home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    "$root/usr/bin/vestral" 2>"$work/stderr.log" &
program_pid=$!
# Long enough to read the database and open the main window; it runs until it is ended.
sleep 4
kill -0 "$program_pid" 2>/dev/null || { cat "$work/stderr.log" >&2; fail "the installed program ended by itself"; }
if grep -q "card database" "$work/stderr.log"; then
    cat "$work/stderr.log" >&2
    fail "the installed program did not find its card database"
fi
[ -s "$home/.config/vestral/vestral.ini" ] || fail "the installed program wrote no settings"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
echo "package: ok ($(basename "$deb"))"
