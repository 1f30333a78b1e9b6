#!/bin/sh
# Builds the fuzz preset and runs every libFuzzer target for SECONDS each (default 30), all at
# once. Each works on a copy of its seed corpus in the build tree, so the seeds in fuzz/corpus
# stay as they are. Exits 1 if any target found a crash; the input is kept under
# <build>/fuzz-artifacts/<target>/ (keep it in fuzz/regressions/<target>/ once fixed).
#
#   scripts/fuzz.sh [SECONDS]
#   DISHFOLIO_FUZZ_BUILD=/tmp/build-fuzz scripts/fuzz.sh 600   (another build folder)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${DISHFOLIO_FUZZ_BUILD:-build/fuzz}
targets="storyboard image text_range matching script_line line_edit dates"

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

for t in $targets; do
    corpus="$build/fuzz-corpus/$t"
    artifacts="$build/fuzz-artifacts/$t"
    mkdir -p "$corpus" "$artifacts"
    cp fuzz/corpus/"$t"/* fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true
    # The interface file as it is today, not only the seed's copy.
    [ "$t" = storyboard ] && cp resources/Main.storyboard "$corpus"/Main.storyboard
    dict=""
    [ -f "fuzz/$t.dict" ] && dict="-dict=fuzz/$t.dict"
    "$build/bin/fuzz_$t" $dict -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$build/fuzz-$t.log" 2>&1 &
    echo $! >"$build/fuzz-$t.pid"
done

status=0
for t in $targets; do
    if wait "$(cat "$build/fuzz-$t.pid")"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log")
        last=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$build/fuzz-$t.log" | tail -1)
        cov=$(echo "$last" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
        ft=$(echo "$last" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
        echo "fuzz_$t: $runs runs in ${seconds}s, cov $cov, ft $ft"
    else
        echo "fuzz_$t: FAILED, see $build/fuzz-$t.log and $build/fuzz-artifacts/$t/" >&2
        grep -E '^fuzz_|SUMMARY|ERROR' "$build/fuzz-$t.log" | head -5 >&2
        status=1
    fi
    rm -f "$build/fuzz-$t.pid"
done
exit $status
