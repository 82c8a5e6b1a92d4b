#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program under a virtual X server with a private session bus and the accessibility bus,
# and reads its windows over AT-SPI (atspi_tree.py).
#   atspi_test.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A register and settings of the test's own: nothing of the user's is read or written.
mkdir -p "$work/register" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
printf '1001:Anna Lind#7 3 1962#\r\n1001:Dag Solberg#13 2 1989# #1998 a book\r\n' \
    >"$work/register/data.jub"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

source "$here/xvfb.sh"
start_xvfb "$work"

# Debian's own Python, which has pyatspi. The session bus starts the accessibility bus launcher on demand; starting it first saves the
# first query a timeout.
timeout 90 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    /usr/bin/python3 "$0" "$1" "$2"
    status=$?
    kill $launcher 2>/dev/null
    exit $status' "$here/atspi_tree.py" "$program" "$work/register"
