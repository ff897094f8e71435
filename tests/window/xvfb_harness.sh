# shellcheck shell=bash
# A private X server for tests and benchmarks of the window face (sourced):
#
#   source tests/window/xvfb_harness.sh
#   xvfb_start 1600x1200x24 "$work/xvfb.log" || exit 1    # sets DISPLAY, xvfb_pid
#   ...
#   xvfb_stop
#
# Xvfb picks a free display itself and says which once it is ready.

xvfb_pid=""

# xvfb_start SCREEN LOG [TIMEOUT_S]
xvfb_start() {
    local screen="$1" log="$2" wait_s="${3:-15}"
    local said
    said="$(mktemp "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")" || return 1
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$said" 2>"$log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < wait_s * 10; ++i)); do
        if [[ -s "$said" ]]; then
            DISPLAY=":$(head -n 1 "$said")"
            export DISPLAY
            rm -f "$said"
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$said"
    echo "xvfb_start: Xvfb did not start within ${wait_s}s (see $log)" >&2
    return 1
}

xvfb_stop() {
    [[ -n "$xvfb_pid" ]] || return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    return 0
}

# xvfb_window_shows CHECK WINDOW PICTURE WHAT TIMEOUT_S: takes screenshots of WINDOW (xwd)
# until CHECK finds it showing PICTURE, ten a second, so a blinking cursor or a frame
# still on its way does not fail the comparison. On a timeout saves the last screenshot
# as shot-WHAT.png, puts the difference in ./difference and fails.
xvfb_window_shows() {
    local check="$1" window="$2" picture="$3" what="$4" wait_s="$5"
    local i
    for ((i = 0; i < wait_s * 10; ++i)); do
        xwd -silent -id "$window" >shot.xwd
        "$check" shot.xwd "$picture" 2>difference && return 0
        sleep 0.1
    done
    "$check" shot.xwd "$picture" --save="shot-$what.png" 2>difference || true
    return 1
}
