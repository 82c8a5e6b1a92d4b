#!/usr/bin/env bash
# Installs a build into a staging folder (DESTDIR, prefix /usr) and checks what a desktop needs
# of it: every file in its place, both desktop entries, the metainfo and the manual page valid,
# the changelog at this version.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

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
for option in --directory --user-directory --upcoming --notify --export-ics --with-memo \
    --import-vcard --help --version data.jub jubelio.ini XDG_DATA_HOME XDG_CONFIG_HOME HOME; do
    grep -q -- "$option" <<<"$page" || fail "the manual page does not mention $option"
done

[ "$failed" -eq 0 ] && echo "installation checks passed"
exit "$failed"
