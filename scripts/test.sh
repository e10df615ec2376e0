#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, window (offscreen) and end-to-end (own Xvfb + openbox).
# Warnings are errors here, and the benchmarks are built too.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DPRITCHI_WERROR=ON -DPRITCHI_BENCHMARKS=ON
ctest --test-dir "$top/build" --output-on-failure -j 2 --timeout 600

# Benchmarks: their figures printed, never judged; each starts and stops its own X server.
echo "== benchmarks (ratios against the plain-Qt yardstick in the same run; load average: $(cut -d' ' -f1-3 /proc/loadavg))"
"$top/bench/startup.sh" "$top/build/pritchi" "$top" "$top/build/bench/plain_lesson" "$top/build/bench/startup_bench" 7 ||
    echo "== the start-up bench could not run: no figures from it (not a test failure)"
"$top/bench/walk_memory.sh" "$top/build/pritchi" "$top" "$top/build/bench/plain_lesson" ||
    echo "== the walk-memory bench could not run: no figures from it (not a test failure)"
