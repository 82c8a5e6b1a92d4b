#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a staging folder (DESTDIR, prefix /usr) and checks what a desktop needs
# of it: every file in its place, both desktop entries, the reminder's systemd units, the metainfo
# and the manual page valid, the changelog at this version, and the same examples in --help, the
# manual page and the README.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
scratch="$(mktemp -d)"
trap 'rm -rf "$stage" "$scratch"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
# The autostart entry goes to the configured prefix's etc (/etc for /usr), not under --prefix.
autostart=$(cd "$stage" && find . -path '*/xdg/autostart/no.jubelio.Jubelio-reminder.desktop' |
    sed 's|^\./||')

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

id=no.jubelio.Jubelio
expected=(
    usr/bin/jubelio
    usr/share/applications/$id.desktop
    "${autostart:-etc/xdg/autostart/$id-reminder.desktop}"
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/metainfo/$id.metainfo.xml
    usr/share/man/man1/jubelio.1
    usr/share/doc/jubelio/copyright
    usr/share/doc/jubelio/changelog
    usr/lib/systemd/user/jubelio-reminder.service
    usr/lib/systemd/user/jubelio-reminder.timer
    usr/share/doc/jubelio/examples/vdirsyncer-config
    usr/share/doc/jubelio/examples/jubelio-sync.service
    usr/share/doc/jubelio/examples/jubelio-sync.timer
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -s "$stage/$f" ] || fail "missing: $f"
done
[ -x "$stage/usr/bin/jubelio" ] || fail "not executable: usr/bin/jubelio"

# Each rendered icon has the size its folder names.
for size in 16 32 48 64 128 256; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$png" ] || continue
    got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
    [ "$got" = "${size}x${size}" ] || fail "$png is $got"
done

# desktop-file-validate says nothing about a valid entry.
for entry in "$stage/usr/share/applications/$id.desktop" "$stage/$autostart"; do
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed on $entry"
    [ -z "$out" ] || fail "desktop-file-validate on $entry: $out"
done
grep -qx 'Exec=jubelio --user-directory' "$stage/usr/share/applications/$id.desktop" ||
    fail "the menu entry does not start on the per-user data folder"
grep -qx 'Exec=jubelio --user-directory --notify' "$stage/$autostart" ||
    fail "the autostart entry does not start the reminder"

# The reminder's units: systemd-analyze verify says nothing about valid units. It checks that the
# program exists on this machine, so a copy of the service names the staged program; systemd
# itself finds "jubelio" in /usr/bin. The manual page named by Documentation= is the staged one.
units="$stage/usr/lib/systemd/user"
verify="$scratch/units"
runtime="$scratch/runtime"
mkdir -p "$verify" "$runtime"
chmod 700 "$runtime"
cp "$units/jubelio-reminder.service" "$units/jubelio-reminder.timer" "$verify/"
grep -qx 'ExecStart=jubelio --user-directory --notify' "$units/jubelio-reminder.service" ||
    fail "the reminder service does not run jubelio --user-directory --notify"
sed -i "s|^ExecStart=jubelio |ExecStart=$stage/usr/bin/jubelio |" "$verify/jubelio-reminder.service"
out=$(XDG_RUNTIME_DIR="$runtime" MANPATH="$stage/usr/share/man" systemd-analyze verify --user \
    "$verify/jubelio-reminder.timer" "$verify/jubelio-reminder.service" 2>&1) ||
    fail "systemd-analyze verify failed: $out"
[ -z "$out" ] || fail "systemd-analyze verify: $out"
for line in 'OnCalendar=*-*-* 09:00:00' 'Persistent=true' 'WantedBy=timers.target'; do
    grep -qxF "$line" "$units/jubelio-reminder.timer" || fail "the reminder timer lacks $line"
done

# The example units of the sync through a CalDAV/CardDAV server, verified the same way; they run
# jubelio twice and then vdirsyncer (Debian's package, which scripts/setup installs).
example_files="$stage/usr/share/doc/jubelio/examples"
verify_sync="$scratch/sync-units"
mkdir -p "$verify_sync"
cp "$example_files/jubelio-sync.service" "$example_files/jubelio-sync.timer" "$verify_sync/"
[ "$(grep -c '^ExecStart=jubelio --user-directory --' "$example_files/jubelio-sync.service")" -eq 2 ] &&
    grep -qx 'ExecStart=vdirsyncer sync' "$example_files/jubelio-sync.service" ||
    fail "the example sync service does not run jubelio twice and then vdirsyncer sync"
sed -i "s|^ExecStart=jubelio |ExecStart=$stage/usr/bin/jubelio |" "$verify_sync/jubelio-sync.service"
out=$(XDG_RUNTIME_DIR="$runtime" MANPATH="$stage/usr/share/man:$(manpath 2>/dev/null)" \
    systemd-analyze verify --user "$verify_sync/jubelio-sync.timer" \
    "$verify_sync/jubelio-sync.service" 2>&1) || fail "systemd-analyze verify (sync) failed: $out"
[ -z "$out" ] || fail "systemd-analyze verify (sync): $out"
for line in 'Persistent=true' 'WantedBy=timers.target'; do
    grep -qxF "$line" "$example_files/jubelio-sync.timer" || fail "the example sync timer lacks $line"
done

appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" 2>&1)"
version=$(sed -n 's/^project(Jubelio VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
grep -q "<release version=\"$version\"" "$stage/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no release $version"
# The changelog's newest entry is this version's (the package's version is the project's).
changelog="$stage/usr/share/doc/jubelio/changelog"
if [ -s "$changelog" ]; then
    newest=$(dpkg-parsechangelog -l "$changelog" -S Version 2>&1) || fail "dpkg-parsechangelog: $newest"
    [ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, not $version"
fi
grep -qx 'License: GPL-3.0+' "$stage/usr/share/doc/jubelio/copyright" ||
    fail "the copyright file names no GPL-3.0+ licence"

# man --warnings reports on standard error; a clean page leaves it empty.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/usr/share/man/man1/jubelio.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$stage/usr/share/man/man1/jubelio.1" 2>/dev/null | col -b)
for option in --directory --user-directory --upcoming --notify --export-ics --with-memo --alarm \
    --import-vcard --help --version data.jub jubelio.ini XDG_DATA_HOME XDG_CONFIG_HOME HOME \
    JUBELIO_TODAY jubelio-reminder.timer --export-vdir --import-vdir vdirsyncer jubelio-sync.timer \
    dav.example.org; do
    grep -q -- "$option" <<<"$page" || fail "the manual page does not mention $option"
done

# Every example command of --help stands the same in the manual page and the README.
readme="$(dirname "$0")/../../README.md"
examples=$("$stage/usr/bin/jubelio" --help | sed -n '/^Examples:/,/^$/s/^    //p')
[ "$(wc -l <<<"$examples")" -ge 5 ] || fail "--help has too few examples: $examples"
while IFS= read -r example; do
    grep -qxF -- "$example" <<<"$(sed 's/^[[:space:]]*//' <<<"$page")" ||
        fail "the manual page lacks the example: $example"
    grep -qxF -- "$example" "$readme" || fail "the README lacks the example: $example"
done <<<"$examples"

# The README and the manual page show each example file of the sync in full: its lines but the
# comments, in order, as one block.
shows_in_full() { # FILE TEXT_FILE
    python3 - "$1" "$2" <<'PY'
import sys
def lines(path, drop_comments):
    with open(path, encoding="utf-8") as text:
        kept = [line.strip() for line in text]
    return [line for line in kept if line and not (drop_comments and line.startswith("#"))]
wanted, shown = lines(sys.argv[1], True), lines(sys.argv[2], False)
sys.exit(0 if any(shown[i:i + len(wanted)] == wanted for i in range(len(shown))) else 1)
PY
}
sed 's/^[[:space:]]*//' <<<"$page" >"$scratch/page.txt"
for example in vdirsyncer-config jubelio-sync.service jubelio-sync.timer; do
    shows_in_full "$example_files/$example" "$readme" || fail "the README does not show $example in full"
    shows_in_full "$example_files/$example" "$scratch/page.txt" ||
        fail "the manual page does not show $example in full"
done

[ "$failed" -eq 0 ] && echo "installation checks passed"
exit "$failed"
