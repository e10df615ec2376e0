#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes with libFuzzer (clang, ASan+UBSan): the window-definition loader, the talent-bitmap path,
# the pictures (JPEG bytes loaded, decoded and scaled on the pool) and the lesson's own windows
# under a sequence of resizes, pointer moves, clicks and keys.
#
#   scripts/fuzz.sh --regression [RUNS]   each target over its seeds, its committed minimized corpus
#                                         and its findings, plus RUNS new inputs (default 2000; the
#                                         lesson's windows a tenth of it), fixed random seed: the
#                                         check scripts/test.sh runs
#   scripts/fuzz.sh --time SECONDS        each target for SECONDS, growing build-fuzz/corpus/, then
#                                         minimized into fuzz/minimized/<target>/ (commit it)
#   scripts/fuzz.sh --minimize            only the minimizing step, of what the runs have grown
#   scripts/fuzz.sh --coverage            line coverage of vcl/Loader.cpp, vcl/qt/Definition.cpp and vcl/Graphics.cpp
#                                         reached by the seeds and the grown corpus (llvm-cov)
# Further arguments name the targets (definition, bitmap, picture, lesson); default all four. A
# finding stops the target and leaves its input as build-fuzz/<target>-crash-* (or leak-*,
# timeout-*, oom-*): once mended, it goes to fuzz/findings/<target>/, which the test suite replays.
# FUZZ_BUILD_DIR puts the build and the grown corpus elsewhere (default build-fuzz).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:---regression}
shift || true
arg=""
case "$mode" in
    --regression) arg=${1:-2000}; [[ "$arg" =~ ^[0-9]+$ ]] && shift || arg=2000 ;;
    --time) arg=${1:?seconds}; shift ;;
    --coverage | --minimize) ;;
    *) echo "usage: $0 --regression [RUNS] | --time SECONDS | --minimize | --coverage [definition] [bitmap] [picture] [lesson]" >&2; exit 2 ;;
esac
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(definition bitmap picture lesson)
jobs=${JOBS:-2}

# Seeds: the lesson's own definitions and the broken ones of the fixtures; the fixture bitmaps and
# the fuzzer's own small bitmaps of the other header kinds and compressions.
seeds() {
    local target=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    case "$target" in
    definition)
        cp "$top"/shell/*.json "$top"/slides/*.json "$top"/quiz/*.json "$top"/reward/*.json \
           "$top"/tests/fixtures/definitions/*.json "$top"/tests/fixtures/quiz/*.json \
           "$top"/fuzz/corpus/definition/*.json "$out"/ 2>/dev/null || true ;;
    bitmap)
        cp "$top"/tests/fixtures/bitmaps/*.bmp "$top"/fuzz/corpus/bitmap/*.bmp "$out"/
        # The 4096 x 4096 run-length bombs decode 64 MiB each time: the hostile-talent tests take
        # them; as seeds every mutation of them would cost that again.
        rm -f "$out"/*-4096x4096.bmp ;;
    *)  # small JPEGs of each encoding (corpus/make_picture_seeds.sh); step sequences
        cp "$top"/fuzz/corpus/"$target"/* "$out"/ ;;
    esac
    # What the long runs grew, minimized, and every finding kept.
    cp "$top"/fuzz/minimized/"$target"/* "$top"/fuzz/findings/"$target"/* "$out"/ 2>/dev/null || true
}

options() {
    local target=$1
    # A lesson input shows windows and decodes their pictures: seconds, not milliseconds.
    if [ "$target" = lesson ]; then echo -timeout=60; else echo -timeout=10; fi
    echo -rss_limit_mb=2560 -malloc_limit_mb=1024 -print_final_stats=1
    case "$target" in
    definition) echo -dict="$top/fuzz/definition.dict" -max_len=20000 ;;
    bitmap) echo -max_len=8192 ;;
    picture) echo -max_len=4096 ;;
    lesson) echo -max_len=240 ;;  # 48 steps of 5 bytes
    esac
}

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"

if [ "$mode" = --coverage ]; then
    cov="$top/build-cov"
    CXX=clang++ cmake -S "$top" -B "$cov" -DCMAKE_BUILD_TYPE=Debug -DPRITCHI_COVERAGE=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$cov" -j "$jobs" --target definition_fuzzer bitmap_fuzzer picture_fuzzer lesson_fuzzer >/dev/null
    for t in "${targets[@]}"; do
        seeds "$t" "$cov/seeds-$t"
        dirs=("$cov/seeds-$t")
        fb=${FUZZ_BUILD_DIR:-$top/build-fuzz}
        [ -d "$fb/corpus/$t" ] && dirs+=("$fb/corpus/$t")
        rm -f "$cov/$t".profraw
        LLVM_PROFILE_FILE="$cov/$t.profraw" "$cov/fuzz/${t}_fuzzer" "${dirs[@]}" 2>/dev/null | tail -n 1
        llvm-profdata merge -sparse "$cov/$t.profraw" -o "$cov/$t.profdata"
        echo "== $t: line coverage"
        llvm-cov report "$cov/fuzz/${t}_fuzzer" -instr-profile="$cov/$t.profdata" \
            "$top/vcl/Loader.cpp" "$top/vcl/qt/Definition.cpp" "$top/vcl/Graphics.cpp"
    done
    exit 0
fi

build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRITCHI_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target definition_fuzzer bitmap_fuzzer picture_fuzzer lesson_fuzzer >/dev/null

# The grown corpus of a target, with the committed one, minimized into fuzz/minimized/<target>/.
minimize() {
    local t=$1 bin="$build/fuzz/${t}_fuzzer" new="$build/minimized-$t"
    rm -rf "$new"
    mkdir -p "$new" "$build/corpus/$t" "$top/fuzz/minimized/$t"
    # The lesson's windows are slow to replay (each input shows windows and decodes pictures):
    # their corpus keeps one input per new edge, not per new hit count.
    local by=""
    [ "$t" = lesson ] && by=-use_counters=0
    (cd "$build" && "$bin" $(options "$t") $by -merge=1 "$new" "$top/fuzz/minimized/$t" "$build/corpus/$t") \
        >"$build/$t-merge.log" 2>&1 || { echo "fuzz $t: the merge failed (log: $build/$t-merge.log)" >&2; return 1; }
    rm -rf "$top/fuzz/minimized/$t"
    mv "$new" "$top/fuzz/minimized/$t"
    echo "fuzz $t: minimized corpus of $(ls "$top/fuzz/minimized/$t" | wc -l) inputs in fuzz/minimized/$t"
}

if [ "$mode" = --minimize ]; then
    for t in "${targets[@]}"; do minimize "$t"; done
    exit 0
fi

status=0
for t in "${targets[@]}"; do
    bin="$build/fuzz/${t}_fuzzer"
    seeds "$t" "$build/seeds-$t"
    log="$build/$t.log"
    # shellcheck disable=SC2046
    if [ "$mode" = --regression ]; then
        # A fresh corpus each time and a fixed seed: the same inputs on every machine.
        # The leak checker's own failure (its tracer stopping the threads, under a loaded machine)
        # is no finding of an input: the same inputs run once more, and a real finding comes again.
        for attempt in 1 2; do
            rm -rf "$build/regression-$t"
            mkdir -p "$build/regression-$t"
            set +e
            runs=$arg
            [ "$t" = lesson ] && runs=$((arg / 10))
            (cd "$build" && "$bin" $(options "$t") -seed=1 -runs="$runs" -artifact_prefix="$build/$t-" \
                "$build/regression-$t" "$build/seeds-$t") >"$log" 2>&1
            rc=$?
            set -e
            [ "$rc" -ne 0 ] && [ "$attempt" -eq 1 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
                ! grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error" "$log" || break
            echo "fuzz $t: the leak checker itself failed (not a finding); running the same inputs again"
            cp "$log" "$log.checker-failure"
        done
    else
        mkdir -p "$build/corpus/$t"
        set +e
        (cd "$build" && "$bin" $(options "$t") -max_total_time="$arg" -artifact_prefix="$build/$t-" \
            "$build/corpus/$t" "$build/seeds-$t") >"$log" 2>&1
        rc=$?
        set -e
        [ "$rc" -eq 0 ] && minimize "$t"
    fi
    execs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    speed=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
    rss=$(awk '/stat::peak_rss_mb/ { print $2 }' "$log")
    if [ "$rc" -eq 0 ]; then
        echo "fuzz $t: ${execs:-?} runs without a finding (${speed:-?}/s, peak RSS ${rss:-?} MB)"
    else
        echo "fuzz $t: FINDING after ${execs:-?} runs (log: $log)" >&2
        grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -n 10 >&2
        status=1
    fi
done
exit "$status"
