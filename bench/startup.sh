#!/usr/bin/env bash
# Start-up of the three configurator programs beside their peer, a
# QApplication showing a QLCDNumber (bench/startup_peer.cpp): whole-process
# wall time from start to the first paint of the main window, and peak
# resident memory. Each program quits after its first paint because the
# script sets DC_QUIT_AFTER_FIRST_PAINT. They run in turns, the order
# reversed every other round, after one round not counted; the script prints
# the medians and the ratios to the peer (the median of each round's ratio
# for the wall time). startup_text_peer, the peer with a QLabel instead, runs
# with them: what any window with text costs.
#
#   bench/startup.sh [-b build/release] [-n rounds] [-x] [-d :99] [-c] [-o dir]
#                    [-a name=program]...
#
#   -b dir    the build with the programs and bench/startup_peer
#   -n N      rounds (default 15)
#   -x        on an X server (Xvfb started on the display of -d) instead of
#             the offscreen platform
#   -d :N     the display for -x (default :99)
#   -c        count instructions with callgrind instead (one run each; the
#             counts repeat within a fraction of a per cent), to the first
#             paint and of the whole process
#   -o dir    with -c: keep the callgrind files there, for callgrind_annotate
#             (name.callgrind.1 up to the first paint, name.callgrind after)
#   -a name=program
#             runs one more program in the turns, for example the same
#             program from another build, to compare two versions in one run
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
rounds=15
xvfb=0
display=:99
callgrind=0
keep=
extra=()
while getopts b:n:xd:co:a: opt; do
    case $opt in
    b) build=$OPTARG ;;
    n) rounds=$OPTARG ;;
    x) xvfb=1 ;;
    d) display=$OPTARG ;;
    c) callgrind=1 ;;
    o) keep=$OPTARG ;;
    a) extra+=("$OPTARG") ;;
    *) awk 'NR > 1 && !/^#/ { exit } NR > 1 { print substr($0, 3) }' "$0" >&2; exit 2 ;;
    esac
done

names=(startup_peer segment_display_configurator led_meter_configurator signal_strength_configurator
    startup_text_peer)
declare -A exe=(
    [startup_peer]="$build/bench/startup_peer"
    [startup_text_peer]="$build/bench/startup_text_peer"
    [segment_display_configurator]="$build/segment_display_configurator/segment_display_configurator"
    [led_meter_configurator]="$build/led_meter_configurator/led_meter_configurator"
    [signal_strength_configurator]="$build/signal_strength_configurator/signal_strength_configurator"
)
for item in "${extra[@]}"; do
    names+=("${item%%=*}")
    exe[${item%%=*}]=${item#*=}
done
for name in "${names[@]}"; do
    [ -x "${exe[$name]}" ] || { echo "${exe[$name]} is missing: build $name first" >&2; exit 1; }
done

out=$(mktemp -d)
xpid=
cleanup() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT

export DC_QUIT_AFTER_FIRST_PAINT=1
if [ "$xvfb" = 1 ]; then
    Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xpid=$!
    sleep 1
    export QT_QPA_PLATFORM=xcb DISPLAY=$display
else
    export QT_QPA_PLATFORM=offscreen
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ "$callgrind" = 1 ]; then
    command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
    [ -n "$keep" ] && mkdir -p "$keep"
    dir=${keep:-$out}
    # Callgrind writes what ran up to the end of the event loop (the first
    # paint) into $file.1 and the rest (the shutdown) into $file.
    count() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }
    echo "instructions to the first paint (until the event loop ends), and of the whole process"
    printf '%-30s %14s %8s %14s %8s\n' program "to paint" ratio whole ratio
    for name in "${names[@]}"; do
        file="$dir/$name.callgrind"
        rm -f "$file" "$file".[0-9]*
        valgrind --tool=callgrind --dump-before='QCoreApplication::exit*' --callgrind-out-file="$file" \
            "${exe[$name]}" >/dev/null 2>"$out/err" || { cat "$out/err" >&2; exit 1; }
        [ -f "$file.1" ] || { echo "$name: the event loop did not end" >&2; exit 1; }
        paint=$(count "$file.1")
        total=$((paint + $(count "$file")))
        if [ "$name" = startup_peer ]; then
            peerpaint=$paint
            peer=$total
        fi
        printf '%-30s %14d %8.2f %14d %8.2f\n' "$name" "$paint" "$(echo "$paint / $peerpaint" | bc -l)" \
            "$total" "$(echo "$total / $peer" | bc -l)"
    done
    exit 0
fi

# One start: wall microseconds and peak kilobytes into the files of `name`.
# The clock is the shell's own, read without starting a process, so that
# nothing but the program and GNU time's fork lies between the two readings.
run() {
    local name=$1 start end
    start=${EPOCHREALTIME/./}
    /usr/bin/time -f '%M' -o "$out/rss" "${exe[$name]}" >/dev/null 2>"$out/err" ||
        { echo "$name failed:" >&2; cat "$out/err" "$out/rss" >&2; exit 1; }
    end=${EPOCHREALTIME/./}
    echo $((end - start)) >"$out/last.$name"
    tail -n 1 "$out/rss" >"$out/lastrss.$name"
}

for ((round = 0; round <= rounds; round++)); do
    if ((round % 2)); then order=("${names[@]}"); else order=($(printf '%s\n' "${names[@]}" | tac)); fi
    for name in "${order[@]}"; do run "$name"; done
    ((round == 0)) && continue # warming the caches
    peer=$(cat "$out/last.startup_peer")
    peerrss=$(cat "$out/lastrss.startup_peer")
    for name in "${names[@]}"; do
        cat "$out/last.$name" >>"$out/wall.$name"
        cat "$out/lastrss.$name" >>"$out/rss.$name"
        echo "$(cat "$out/last.$name") / $peer" | bc -l >>"$out/ratio.$name"
        echo "$(cat "$out/lastrss.$name") / $peerrss" | bc -l >>"$out/rssratio.$name"
    done
done

echo "$rounds rounds, $QT_QPA_PLATFORM; medians, ratios to startup_peer paired by round"
printf '%-30s %10s %8s %10s %8s\n' program "wall ms" ratio "peak MB" ratio
for name in "${names[@]}"; do
    printf '%-30s %10.1f %8.2f %10.1f %8.2f\n' "$name" \
        "$(median <"$out/wall.$name" | awk '{ print $1 / 1000 }')" "$(median <"$out/ratio.$name")" \
        "$(median <"$out/rss.$name" | awk '{ print $1 / 1024 }')" "$(median <"$out/rssratio.$name")"
done
