#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the program's window under a virtual X server and checks that its WM_CLASS is the one
# the menu entry names in StartupWMClass, by which docks and task bars on X11 match the window to
# its launcher.
#   window_class_test.sh PROGRAM MENU_ENTRY
set -euo pipefail
program="$(realpath "$1")"
entry="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || { echo "FAIL: $entry has no StartupWMClass" >&2; exit 1; }

# A register and settings of the test's own: nothing of the user's is read or written.
mkdir -p "$work/register" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
printf '1001:Anna Lind#7 3 1962#\r\n' >"$work/register/data.jub"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
unset SESSION_MANAGER

source "$here/xvfb.sh"
start_xvfb "$work"

(cd "$work/register" && QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 exec "$program") &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
    { echo "FAIL: the program showed no window" >&2; exit 1; }

# WM_CLASS(STRING) = "instance", "class": the instance is the executable's name, the class the
# menu entry's, which docks compare with StartupWMClass.
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p' <<<"$wm_class")
failed=0
if [ "$class" != "$expected" ] || [ "$expected" != "$(basename "$entry" .desktop)" ]; then
    echo "FAIL: the window's WM_CLASS class is '$class', the menu entry's StartupWMClass '$expected' ($wm_class), the entry $(basename "$entry")" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "window class checks passed: $wm_class"
exit "$failed"
