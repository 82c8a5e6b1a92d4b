#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exported calendar read by khal (as a file and as the folder of --export-vdir) and by
# calcurse, each with folders of its own: over a whole common year and a whole leap year, every
# birthday stands on the day that --upcoming 0 congratulates, day by day with the date set through
# JUBELIO_TODAY. calcurse reads no BYYEARDAY and repeats an event's first day, so it shows a person
# born on 29 February on 1 March in the leap year too, a day late, as the README and the manual
# page say; nothing else may differ. People without a year (their events start in a placeholder
# year named by X-APPLE-OMIT-YEAR) are congratulated without an age and stand in both calendars on
# the same days.
#   calendar_programs_test.sh PROGRAM
set -euo pipefail
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" TZ=UTC
mkdir -p "$HOME" "$dir/work"

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# Leap days after and before the Gregorian reform, the ends of the year, the days around
# 29 February, a year before year 1, and a date that is no birthday (left out by both sides).
printf '1001:%s\r\n' 'Leap Day#29 2 1960#' 'Julian Leap Day#29 2 1500#' 'Before Year One#1 1 -44#' \
    'New Year#1 1 2001#' 'Last Day#31 12 1999#' 'First of March#1 3 1999#' \
    'Feb Twentyeight#28 2 1900#' 'Plain#07 03 1962##1998 ring' 'Midsummer#24 6 1985#' \
    'Bad Date#31 4 1970#' 'No Year#16 5 ##2001 tur' 'Leap No Year#29 2 #' >"$dir/work/data.jub"
"$program" --directory "$dir/work" --export-ics "$dir/birthdays.ics" 2>"$dir/export.err"
[ "$(cat "$dir/export.err")" = "jubelio: no real birthday, not exported: Bad Date" ] ||
    fail "the export reported: $(cat "$dir/export.err")"

# "YYYY-MM-DD name" for every day of the years on which --upcoming 0 congratulates.
for year in 2027 2028; do
    day="$year-01-01"
    while [ "${day:0:4}" = "$year" ]; do
        JUBELIO_TODAY="$day" "$program" --directory "$dir/work" --upcoming 0 |
            sed -n -e "s/^\(.*[^ ]\) *reach *-*[0-9]* today, CONGRATULATIONS!\$/$day \1/p" \
                -e "s/^\(.*[^ ]\) *birthday today, CONGRATULATIONS!\$/$day \1/p"
        day=$(date -d "$day + 1 day" +%F)
    done
done | sort >"$dir/upcoming"
[ "$(wc -l <"$dir/upcoming")" -eq 22 ] ||
    fail "--upcoming congratulated $(wc -l <"$dir/upcoming") times, not 11 people twice"
grep -qx '2027-03-01 Leap Day' "$dir/upcoming" || fail "--upcoming: no leap day on 1 March 2027"
grep -qx '2028-02-29 Leap Day' "$dir/upcoming" || fail "--upcoming: no leap day on 29 February 2028"
grep -qx '2027-03-01 Leap No Year' "$dir/upcoming" ||
    fail "--upcoming: no leap day without a year on 1 March 2027"
grep -qx '2028-05-16 No Year' "$dir/upcoming" || fail "--upcoming: no one without a year in May"
grep -c 'X-APPLE-OMIT-YEAR=160[45]:' "$dir/birthdays.ics" | grep -qx 2 ||
    fail "the people without a year do not start in a placeholder year named X-APPLE-OMIT-YEAR"

# khal, with a calendar folder and database of its own, and a second calendar that is the folder
# --export-vdir writes.
mkdir -p "$dir/khal/calendar"
"$program" --directory "$dir/work" --export-vdir "$dir/khal/vdir" 2>/dev/null
cat >"$dir/khal/config" <<EOF
[calendars]
[[birthdays]]
path = $dir/khal/calendar
[[vdir]]
path = $dir/khal/vdir
[sqlite]
path = $dir/khal/khal.db
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = UTC
default_timezone = UTC
EOF
khal -c "$dir/khal/config" import --batch -a birthdays "$dir/birthdays.ics"
khal -c "$dir/khal/config" list -a birthdays --format '{start-date} {title}' --day-format '' \
    2027-01-01 2028-12-31 | sort >"$dir/khal.days"
diff -u "$dir/upcoming" "$dir/khal.days" >&2 || fail "khal shows other days than --upcoming"
khal -c "$dir/khal/config" list -a vdir --format '{start-date} {title}' --day-format '' \
    2027-01-01 2028-12-31 | sort >"$dir/khal.vdir.days"
diff -u "$dir/upcoming" "$dir/khal.vdir.days" >&2 ||
    fail "khal shows the calendar folder on other days than --upcoming"

# calcurse, with a data and a configuration folder of its own.
mkdir -p "$dir/calcurse/data" "$dir/calcurse/config"
calcurse -D "$dir/calcurse/data" -C "$dir/calcurse/config" -i "$dir/birthdays.ics" >/dev/null
calcurse -D "$dir/calcurse/data" -C "$dir/calcurse/config" -Q --input-datefmt 4 \
    --output-datefmt '%Y-%m-%d' --format-recur-event '%m\n' --from 2027-01-01 --to 2028-12-31 |
    awk '/^[0-9-]+:$/ { day = substr($0, 1, 10); next } NF { print day " " $0 }' |
    sort >"$dir/calcurse.days"
leap_days=$(sed -n 's/^1001:\([^#]*\)#29 2 .*/\1/p' "$dir/work/data.jub" | tr -d '\r')
while IFS= read -r name; do
    echo "2028-02-29 $name"
done <<<"$leap_days" >"$dir/calcurse.late"
[ "$(wc -l <"$dir/calcurse.late")" -eq 3 ] || fail "not three people born on 29 February"
# The documented exception: on 1 March instead of 29 February in the leap year.
grep -vxF -f "$dir/calcurse.late" "$dir/upcoming" >"$dir/calcurse.expected"
sed 's/^2028-02-29 /2028-03-01 /' "$dir/calcurse.late" >>"$dir/calcurse.expected"
sort -o "$dir/calcurse.expected" "$dir/calcurse.expected"
diff -u "$dir/calcurse.expected" "$dir/calcurse.days" >&2 ||
    fail "calcurse shows other days than --upcoming, beyond 29 February"

[ "$failed" -eq 0 ] && echo "khal and calcurse agree with --upcoming over 2027 and 2028"
exit "$failed"
