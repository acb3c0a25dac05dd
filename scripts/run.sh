#!/usr/bin/env bash
# Installs what is missing, builds, and starts the segment display program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target segment_display_configurator
exec build/release/segment_display_configurator/segment_display_configurator "$@"
