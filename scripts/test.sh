#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, window (offscreen) and end-to-end (own Xvfb + openbox).
# Warnings are errors here, and the benchmarks are built too.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DPRITCHI_WERROR=ON -DPRITCHI_BENCHMARKS=ON
ctest --test-dir "$top/build" --output-on-failure -j 2 --timeout 600
