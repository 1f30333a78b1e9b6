#!/bin/sh
# Window benchmarks, each against its floor built in the same tree and measured in the same run
# (see docs/window-host.md):
#   launch: `dishfolio`, `qt-content-floor` and `qt-floor`, timed from outside from exec to the
#           exit that follows their first flushed frame, interleaved, medians; on all cores and
#           on two (taskset -c 0,1), offscreen and under a virtual X display (Xvfb, Qt's xcb
#           platform). Goals: within 1.2x the content floor and 1.6x the bare floor, peak memory
#           within 1.4x the bare floor;
#   frames: all 21 week tiles on screen and jiggling, frames through the event loop, 99th
#           percentile within 1.2x a plain Qt window drawing the same rotating pictures;
#   idle:   no wake-up of any thread of an idle `dishfolio` over 5 s, counted from outside.
# Usage: scripts/bench-window.sh [BUILD_DIR] [RUNS]   (defaults: build/default 20)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${2:-20}
bin=$build/bin
for program in dishfolio qt-floor qt-content-floor bench-window-launch bench-window-frames \
    bench-window-idle; do
    if [ ! -x "$bin/$program" ]; then
        echo "bench-window: $bin/$program is missing; build first (cmake --build --preset default)" >&2
        exit 2
    fi
done

export QT_QPA_PLATFORM=offscreen
status=0
# Prints a benchmark's figures indented, without the app's own diagnostic lines (day counts).
run() { # title command...
    echo "$1:"
    shift
    out=$("$@" 2>/dev/null) || status=1
    echo "$out" | grep -v '^[0-9]*$' | sed 's/^/  /'
}
run "launch, all cores" "$bin/bench-window-launch" "$runs"
run "launch, two cores (taskset -c 0,1)" taskset -c 0,1 "$bin/bench-window-launch" "$runs"
(
    . tests-qt/x11/x-session.sh
    start_x_session
    export QT_QPA_PLATFORM=xcb
    run "launch under Xvfb, all cores" "$bin/bench-window-launch" "$runs"
    taskset -a -p -c 0,1 "$xvfb" >/dev/null
    run "launch under Xvfb, two cores (taskset -c 0,1, the X server too)" taskset -c 0,1 \
        "$bin/bench-window-launch" "$runs"
    exit $status
) || status=1
run "frames" "$bin/bench-window-frames"
run "idle" "$bin/bench-window-idle"
exit $status
