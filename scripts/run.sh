#!/usr/bin/env bash
# Installs what is missing, builds, and starts one of the programs:
#   scripts/run.sh [segment_display_configurator | led_meter_configurator |
#                   signal_strength_configurator]
# The segment display program is the default.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-segment_display_configurator}
case "$program" in
  segment_display_configurator | led_meter_configurator | signal_strength_configurator) ;;
  *) echo "usage: $0 [segment_display_configurator|led_meter_configurator|signal_strength_configurator]" >&2
     exit 2 ;;
esac
[ $# -gt 0 ] && shift

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target "$program"
exec "build/release/$program/$program" "$@"
