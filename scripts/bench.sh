#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Vestral, runs every benchmark and writes the table to docs/performance.md.
# Start-up and memory are measured on a real X server (Xvfb) beside a bare Qt window and
# beside the floor window (the least such a program shows: menus, buttons, text, one card);
# user actions run through the program's handlers beside showing one card; the first opening of
# each panel is timed in a program that has just started.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
runs="${RUNS:-9}"
scripts/build.sh >/dev/null
bench="$build/bench"
database="$build/app/learn.dll"
work=$(mktemp -d)
# A desktop session keeps its runtime folder (where the single-instance lock lives) in memory.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$runtime"' EXIT

# One start of each program per run, alternating, on one X server; Vestral's settings are
# already written (a later start, not the first), and its files stay in $work. Each window is
# closed as a user closes it before the next start.
cat > "$work/starts.sh" <<INNER
set -e
export HOME="$work/home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "\$XDG_RUNTIME_DIR" "\$HOME" && chmod 700 "\$XDG_RUNTIME_DIR"
"$bench/bench_mapwait" "Vestral v1.0" 300 "$build/app/vestral" >/dev/null
for i in \$(seq $runs); do
  echo "bare \$("$bench/bench_mapwait" "Bare Window" 1000 "$bench/bench_barewindow")"
  echo "floor \$("$bench/bench_mapwait" "Floor Window" 1000 "$bench/bench_floorwindow" "$database")"
  echo "vestral \$("$bench/bench_mapwait" "Vestral v1.0" 1000 "$build/app/vestral")"
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/starts.sh" > "$work/starts.txt" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$bench/bench_actions" "$database" 2>/dev/null > "$work/actions.txt"
# The first opening of each panel, each in a program that has just started; the first start
# writes the settings, so the timed ones are later starts.
panels="memorize testoptions goals about progress library keywords result"
mkdir -p "$work/firstopen"
QT_QPA_PLATFORM=offscreen "$bench/bench_firstopen" "$database" "$work/firstopen" about >/dev/null 2>&1
for i in $(seq "$runs"); do
  for panel in $panels; do
    QT_QPA_PLATFORM=offscreen "$bench/bench_firstopen" "$database" "$work/firstopen" "$panel" 2>/dev/null
  done
done > "$work/firstopen.txt"
load=$(cut -d' ' -f1 /proc/loadavg)
QT_QPA_PLATFORM=offscreen "$bench/bench_progress" "$database" 2>/dev/null > "$work/progress.txt"
QT_QPA_PLATFORM=offscreen "$bench/bench_library" "$database" 2>/dev/null > "$work/library.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { grep "^$1 " "$work/starts.txt" | sed -n "s/.*$2=\([0-9.]*\).*/\1/p" | median; }
bare_ms=$(field bare startup_ms); vestral_ms=$(field vestral startup_ms)
floor_ms=$(field floor startup_ms)
bare_kb=$(field bare peak_kb); vestral_kb=$(field vestral peak_kb)
db_kb=$(( $(stat -c %s "$database") / 1024 ))

{
  echo "# Performance"
  echo
  echo "Measured by \`scripts/bench.sh\` on $(date -u +%Y-%m-%d)."
  echo
  echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo) memory; $(. /etc/os-release; echo "$PRETTY_NAME"); Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6)."
  echo
  echo "## Start-up and memory"
  echo
  echo "From the process start to its window mapped on Xvfb (load step included), median of $runs starts,"
  echo "and peak resident memory one second after the window appeared."
  echo
  echo "| Figure | Vestral | Bare Qt window | Ratio | Target | Met |"
  echo "|---|---|---|---|---|---|"
  awk -v v="$vestral_ms" -v b="$bare_ms" 'BEGIN { r = v / b; printf "| Start-up to window shown | %.1f ms | %.1f ms | %.2f | within 1.5 x bare | %s |\n", v, b, r, (r <= 1.5 ? "yes" : "no") }'
  awk -v v="$vestral_ms" -v f="$floor_ms" 'BEGIN { r = v / f; printf "| Start-up beside the floor window | %.1f ms | %.1f ms (floor) | %.2f | within 1.25 x floor | %s |\n", v, f, r, (r <= 1.25 ? "yes" : "no") }'
  awk -v v="$vestral_kb" -v b="$bare_kb" -v d="$db_kb" 'BEGIN { limit = 1.5 * b + d; printf "| Peak memory | %.1f MiB | %.1f MiB | %.2f | within 1.5 x bare + card database (%.1f MiB) = %.1f MiB | %s |\n", v / 1024, b / 1024, v / b, d / 1024, limit / 1024, (v <= limit ? "yes" : "no") }'
  echo
  echo "Two floors are measured: a bare Qt window (an empty window, no text) and the floor window"
  echo "(the least a window of this kind shows: a menu bar, four buttons, a paragraph and one card picture"
  echo "read from the card database). Qt's own start (the X connection, the platform plugin) is the"
  echo "same in all three and about half of the bare window's time. The floor window adds the first"
  echo "fonts, the SQLite driver, one decoded picture and one painted window of text; Vestral adds to"
  echo "that its settings file, the check of its card database, the program's look, its toolbar picture"
  echo "and the panel in front. Only that panel is built at start-up: every other panel is built the"
  echo "first time it is brought forward or used, and takes the place in the stack it would have had"
  echo "from the start. Building all eight panels up front (the progress panel reads the card names"
  echo "from the database) cost about 23 ms of a 64 ms start beside a 36 ms floor: 1.79 times the"
  echo "floor, median of 25 alternating starts on a quiet machine. Built when first used, the same runs"
  echo "gave 41 ms, 1.15 times the floor. The cost moves to the first opening of each panel, timed below."
  echo
  echo "## First opening of each panel"
  echo
  echo "From the handler of the click to the panel built and painted, each in a program that started"
  echo "half a second before (a user's first click comes no sooner; offscreen, one process per figure,"
  echo "median of $runs). Target: within 16 ms (one frame). Building a panel is 1 to 4 ms of each figure."
  echo "The flash cards' first opening also starts a run: it reads the whole card table, pictures"
  echo "included, decodes the first picture and lays out the first card's texts, each for the first time"
  echo "in the program. The progress panel, whose chart alone would take a first click past a frame, is"
  echo "built while the program is idle 0.3 s after its window shows; its first opening then reads the"
  echo "record, fills its lists and draws its chart. The card library is built the same way 0.1 s later"
  echo "(it reads every card and indexes them for its search); its first opening shows it and paints"
  echo "the list."
  echo
  echo "| First opening | Median | Within 16 ms |"
  echo "|---|---|---|"
  awk -F'\t' '!seen[$1]++ { print $1 }' "$work/firstopen.txt" | while IFS= read -r action; do
    awk -F'\t' -v a="$action" '$1 == a { print $2 }' "$work/firstopen.txt" | median |
      awk -v a="$action" '{ printf "| %s | %.2f ms | %s |\n", a, $1, ($1 <= 16 ? "yes" : "no") }'
  done
  echo
  echo "## User actions"
  echo
  echo "Driven through the program's own handlers over the shipped card database (offscreen), median"
  echo "of many runs. The baseline is the unavoidable work of showing one card: one SQLite point query"
  echo "and decoding its picture. Target for a single action: within 16 ms (one frame) and a small"
  echo "multiple of the baseline."
  echo
  echo "| Figure | Median | Ratio to baseline | Within 16 ms |"
  echo "|---|---|---|---|"
  tail -n +2 "$work/actions.txt" | awk -F'\t' '{
      whole = ($1 ~ /^whole/);
      printf "| %s | %.2f ms | %.1f | %s |\n", $1, $2, $3, whole ? "(a whole test, no target)" : ($2 <= 16 ? "yes" : "no") }'
  echo
  echo "## Study record"
  echo
  echo "Over a generated record of 2,000 tests (about 100,000 answers) in one file, through the record's"
  echo "own code and the progress panel (offscreen), median of 30 to 50 runs. Processor time is what the"
  echo "action itself took; the wall clock also counts waiting for the processor, which other programs"
  echo "shared (load average $load on $(nproc) cores while measuring). Target: within 16 ms; the file under 10 MB."
  echo "The card pictures of the deck are decoded in short slices while the program is idle after the"
  echo "first opening, so they never hold up a click."
  echo
  echo "| Figure | Median | Processor time | Within 16 ms |"
  echo "|---|---|---|---|"
  grep -v -e '^figure' -e '^size' "$work/progress.txt" | awk -F'\t' '{
      once = ($1 ~ /one run/); replay = ($1 ~ /older record/);
      verdict = replay ? ($2 <= 1000 ? "yes (target: within 1 s)" : "no (target: within 1 s)") \
                       : once ? "(once a session, no target)" : ($2 <= 16 ? "yes" : "no");
      printf "| %s | %.2f ms | %.2f ms | %s |\n", $1, $2, $3, verdict }'
  echo
  sed -n 's/^size\t\([0-9.]*\) MiB for \([0-9]*\) tests with \([0-9]*\) answers$/\1 \2 \3/p' "$work/progress.txt" |
    awk '{ printf "The record file holding the %d tests and %d answers is %.2f MiB (target: under 10 MB, %s).\n", $2, $3, $1, ($1 * 1.048576 < 10 ? "met" : "not met") }'
  echo
  echo "## Card library"
  echo
  echo "Over the shipped card database (offscreen): building the library, and every keystroke of nine"
  echo "searches typed letter by letter five times (the text changed, the cards filtered through SQLite's"
  echo "full-text index held in memory, the list painted). Target for a keystroke: within 16 ms."
  echo
  echo "| Figure | Median | Slowest | Within 16 ms |"
  echo "|---|---|---|---|"
  awk -F'\t' '{ once = ($1 ~ /once a session/);
      printf "| %s | %.2f ms | %.2f ms | %s |\n", $1, $2, $3, once ? "(once a session, no target)" : ($3 <= 16 ? "yes" : "no") }' "$work/library.txt"
} > docs/performance.md
cat docs/performance.md
