# Sourced by the tests that send real X events and by the launch bench. start_x_session TOOL... fails the test when
# Xvfb or a named tool is missing, makes $work (a folder removed on exit) and exports the DISPLAY
# of an Xvfb of the test's own, stopped on exit. It does not reset when its last client leaves,
# so that programs started one after another all reach it (the launch bench's).
start_x_session() {
    for tool in Xvfb "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: no $tool (scripts/install-deps.sh installs it)"; exit 1; }
    done
    work=$(mktemp -d)
    xvfb=""
    trap x_session_cleanup EXIT

    Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

x_session_cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
