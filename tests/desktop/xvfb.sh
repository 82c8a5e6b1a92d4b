# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that show the program's windows: start_xvfb WORK starts a virtual X server
# on a free display, logs to WORK/xvfb.log, exports DISPLAY and leaves its process id in
# xvfb_pid for the caller's cleanup.
start_xvfb() {
    local work="$1"
    # Xvfb picks a free display and writes its number to the descriptor. Without -noreset it
    # resets when its last client leaves, and a client that comes just then finds no server.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(cat "$work/display")"
}
