#!/usr/bin/env bash
# Rewrites the reference images under tests/reference/ from what the code
# draws now, after an intended change of a control's drawing or a window's
# layout. Builds the plain build and runs the reference tests (CTest label
# "reference") with DC_UPDATE_REFERENCES=1: a reference that no longer
# matches, or is missing, is written from the actual image; matching ones
# stay as they are. Then lists what changed and which references no test
# uses any more.
#
# A rewritten reference is reviewed like code: open every changed PNG and
# look at it before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)"

used=build/release/tests/reference-mismatches/used-references.txt
rm -f "$used"
DC_UPDATE_REFERENCES=1 ctest --test-dir build/release -L reference --output-on-failure

echo "== Changed references (look at each before committing):"
git status --short -- tests/reference
echo "== References no test uses:"
find "$PWD/tests/reference" -name '*.png' | sort | comm -23 - <(sort -u "$used")
