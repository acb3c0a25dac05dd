#!/usr/bin/env bash
# Instructions of one auto-zero tick of a 4096-bar meter, in the LED meter
# program (with the refresh and repaint it sets off) and in a bare meter,
# counted by callgrind over 20 ticks (two falls from the top of the scale). Needs valgrind and a plain build:
#   bench/tick_instructions.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench="$build/bench/bench_ledmeter_program"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is missing: build it first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# count FILTER FUNCTION LABEL: runs one benchmark under callgrind, collecting
# only inside FUNCTION, and prints the instructions per call.
count() {
    local filter=$1 function=$2 label=$3
    BENCH_TICKS=20 valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$function" \
        --callgrind-out-file="$out/$function.out" \
        "$bench" --benchmark_filter="^$filter/" >"$out/$function.txt" 2>/dev/null
    local total ticks
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out/$function.out")
    ticks=$(awk -v k="$label" '/^ticks run:/ { for (i = 1; i <= NF; ++i) if ($i == k) { v = $(i + 1); sub(",", "", v); print v } }' "$out/$function.txt")
    if [ -z "$ticks" ] || [ "$ticks" -eq 0 ]; then
        echo "$filter: no ticks ran" >&2
        exit 1
    fi
    printf '%-14s %6d ticks %16d instructions %14.0f per tick\n' "$filter" "$ticks" "$total" "$((total / ticks))"
}

count ProgramTick '*tickProgram*' program
count BareMeterTick '*tickBare*' bare
