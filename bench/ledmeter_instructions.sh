#!/usr/bin/env bash
# Instructions per paint of every case of bench_ledmeterpaint, counted by
# callgrind over a number of paints (default 20) after three that warm up,
# with the ratio of each meter case to the blending copy, the blending copy
# of the meter's own picture (large meter only), the fill and the empty paint
# of the same size and route. Needs valgrind and a plain build:
#   bench/ledmeter_instructions.sh [build/release] [paints] [case filter (grep -E)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
paints=${2:-20}
filter=${3:-.}
bench="$build/bench/bench_ledmeterpaint"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is missing: build it first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

counts="$out/counts"
: >"$counts"
for name in $("$bench" --list | grep -E -- "$filter"); do
    file="$out/${name//[\/@]/_}.out"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredPaints*' \
        --callgrind-out-file="$file" "$bench" --case="$name" --count="$paints" >/dev/null 2>&1
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$file")
    printf '%-24s %12d per paint\n' "$name" "$((total / paints))"
    printf '%s %d\n' "$name" "$((total / paints))" >>"$counts"
done

echo
printf '%-24s %12s %10s %10s %10s %10s\n' "case" "per paint" "/copy" "/picture" "/fill" "/empty"
awk '
    { n[$1] = $2; order[++k] = $1 }
    END {
        for (i = 1; i <= k; ++i) {
            name = order[i]
            if (name ~ /\/(copy|picture|fill|empty)@/) continue
            split(name, at, "@"); split(at[1], part, "/")
            route = at[2]; size = part[1]
            line = sprintf("%-24s %12d", name, n[name])
            split("copy picture fill empty", peers, " ")
            for (p = 1; p <= 4; ++p) {
                peer = size "/" peers[p] "@" route
                line = line ((peer in n && n[peer] > 0) ? sprintf(" %10.3f", n[name] / n[peer]) : sprintf(" %10s", "-"))
            }
            print line
        }
    }' "$counts"
