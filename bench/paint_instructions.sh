#!/usr/bin/env bash
# Instructions of one paint of the signal strength control and of the plain
# fillRect widget beside it, at 32 x 32 and at 800 x 100, counted by callgrind
# over a number of paints (default 1000), and the ratio of each control to the
# fill of its size. Needs valgrind and a plain build:
#   bench/paint_instructions.sh [build/release] [paints]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
paints=${2:-1000}
bench="$build/bench/bench_signalstrength"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is missing: build it first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

declare -A perPaint
for name in TSignalStrength/32x32 fillRect/32x32 TSignalStrength/800x100 fillRect/800x100; do
    file="$out/${name//\//_}.out"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*renderMany*' \
        --callgrind-out-file="$file" "$bench" --paint="$name" --count="$paints" >/dev/null 2>&1
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$file")
    printf '%-24s %16d instructions %10d per paint\n' "$name" "$total" "$((total / paints))"
    perPaint[$name]=$((total / paints))
done

echo
for size in 32x32 800x100; do
    awk -v size="$size" -v control="${perPaint[TSignalStrength/$size]}" -v fill="${perPaint[fillRect/$size]}" \
        'BEGIN { printf "TSignalStrength/%-8s %6.2f x the fillRect of its size\n", size, control / fill }'
done
