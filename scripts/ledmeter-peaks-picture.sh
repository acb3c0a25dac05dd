#!/usr/bin/env bash
# Writes docs/ledmeter_peaks.png, the README's picture of an LED meter with
# held peaks and latched clip indicators, from a plain build:
#   scripts/ledmeter-peaks-picture.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
test="$build/tests/tst_ledmeterpeaks"
[ -x "$test" ] || { echo "$test is missing: build it first" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen DC_DOCS_PICTURE="$PWD/docs/ledmeter_peaks.png" "$test" docsPicture
