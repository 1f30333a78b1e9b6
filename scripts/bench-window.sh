#!/bin/sh
# Window benchmarks, offscreen, in one run against the floor built in the same tree:
#   launch: `dishfolio` until its first painted frame against `qt-floor` (a bare Qt window with
#           one scene item): median wall time within 1.3x, median peak memory within 1.5x;
#   frames: every week tile filled and jiggling, 99th percentile frame under 8 ms;
#   idle:   at most 5 main-thread wake-ups over 5 idle seconds.
# Usage: scripts/bench-window.sh [BUILD_DIR] [RUNS]   (defaults: build/default 20)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${2:-20}
bin=$build/bin
for program in dishfolio qt-floor bench-window-frames bench-window-idle; do
    if [ ! -x "$bin/$program" ]; then
        echo "bench-window: $bin/$program is missing; build first (cmake --build --preset default)" >&2
        exit 2
    fi
done

export QT_QPA_PLATFORM=offscreen
export DISHFOLIO_EXIT_AFTER_FIRST_FRAME=1
samples=$(mktemp)
trap 'rm -f "$samples" "$samples.rss"' EXIT

# One run: "<name> <wall ms> <peak RSS kB>"
measure() {
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$samples.rss" "$bin/$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$1 $(( (end - start) / 1000 )) $(cat "$samples.rss")" >>"$samples"
}

# Interleaved, so that a slow moment of the machine hits both alike.
measure qt-floor
measure dishfolio
i=0
while [ "$i" -lt "$runs" ]; do
    measure qt-floor
    measure dishfolio
    i=$((i + 1))
done

median() { # name column
    grep "^$1 " "$samples" | tail -n "$runs" | awk -v c="$2" '{print $c}' | sort -n |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

report=$(awk -v fw="$(median qt-floor 2)" -v aw="$(median dishfolio 2)" \
                -v fm="$(median qt-floor 3)" -v am="$(median dishfolio 3)" -v n="$runs" 'BEGIN {
    tr = aw / fw; mr = am / fm
    printf "launch to first frame (median of %d, after one warm-up):\n", n
    printf "  qt-floor   %8.1f ms  %8d kB\n", fw / 1000, fm
    printf "  dishfolio  %8.1f ms  %8d kB\n", aw / 1000, am
    printf "  ratio      %8.2fx (goal <= 1.30)  %6.2fx (goal <= 1.50)\n", tr, mr
    print (tr <= 1.3 && mr <= 1.5) ? "  PASS" : "  FAIL"
}')
echo "$report"
status=0
case "$report" in *FAIL*) status=1 ;; esac

unset DISHFOLIO_EXIT_AFTER_FIRST_FRAME
for bench in frames idle; do
    echo "$bench:"
    out=$("$bin/bench-window-$bench" 2>&1) || status=1
    echo "$out" | sed 's/^/  /'
done
exit $status
