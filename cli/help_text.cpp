// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

namespace jubelio::cli {

// Holds the whole text that the help mode prints unchanged to standard output, as one raw string,
// so quotes, $ signs and backslashes appear exactly as typed. It covers usage, options, the
// display-free modes, file locations, the environment override of today, examples and exit
// statuses. Several numbers in it must stay in step with the code: the default of 14 days and the
// range 0 to 366 (kDefaultDays, kMaxDays), the 8 people a notification names (kMostPeopleShown),
// and statuses 1 and 2 (kFailed, kUsageError in run.cpp). The text ends with a newline, so nothing
// needs adding after it.
const std::string_view kHelpText = R"(Usage: jubelio [--directory DIR | --user-directory] [MODE]

Jubelio keeps a birthday register. Without a mode it opens its window on the
register in the working directory.

Options:
  --directory DIR       work in DIR (created when missing), as if started there
  --user-directory      work in $XDG_DATA_HOME/jubelio (~/.local/share/jubelio
                        when XDG_DATA_HOME is not set); the menu entry uses it
  -h, --help            print this help and exit
  --version             print the version and exit

Modes (no window, no display needed):
  --upcoming [DAYS]     print the line of everyone whose next birthday is at most
                        DAYS days away (0 to 366, default 14), soonest first
  --notify [DAYS]       show the same people as one desktop notification: who
                        turns how old when, the 8 soonest and how many more;
                        nothing when there is nobody or no register
  --export-ics FILE     write every birthday as a yearly all-day event to the
                        iCalendar file FILE
  --export-vdir DIR     the same events as a calendar folder (a vdir, as
                        vdirsyncer and khal keep one): a file UID.ics per person;
                        writes only what changed and removes the files of people
                        no longer there; other programs' files stay as they are
  --with-memo           with an export: the memo lists as event descriptions
  --alarm DAYS          with an export: an alarm DAYS days before each
                        birthday, at 09:00 (0 to 366)
  --import-vcard FILE   add the contacts of the vCard file FILE that have a name
                        and a birthday, with a year or without (--MMDD, Apple's
                        X-APPLE-OMIT-YEAR); lists those not added
  --import-vdir DIR     the same for a folder of contacts with a .vcf file each
                        (a vdir, as vdirsyncer keeps a CardDAV address book)
  A relative FILE or DIR is taken from the folder jubelio was started in.

A person born on 29 February has the birthday on 1 March in other years: the
modes congratulate on that day. A person without a year (the year left empty)
is listed and congratulated without an age.

Files:
  data.jub              the register, in the working folder (see --directory)
  $XDG_CONFIG_HOME/jubelio.ini (~/.config/jubelio.ini)
                        the settings: the language of the window and the modes
  $XDG_DATA_HOME/jubelio/data-YYYYMMDD-HHMMSS.jub
                        rescue files, written when saving on closing failed;
                        beside them the old contents of a file whose writing
                        in place failed

Environment:
  JUBELIO_TODAY=YYYY-MM-DD
                        the modes count from this day instead of today

Examples:
  List the coming week at login (a line for ~/.profile):
    jubelio --user-directory --upcoming 7
  Remind every morning at 09:00, and at login after a morning missed:
    systemctl --user enable --now jubelio-reminder.timer
  Without systemd, a crontab line (cron needs the address of the session bus):
    0 9 * * * DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/$(id -u)/bus jubelio --user-directory --notify
  Import the contacts exported from a phone:
    jubelio --user-directory --import-vcard contacts.vcf
  Put the birthdays in a calendar program, with an alarm the day before:
    jubelio --user-directory --export-ics ~/birthdays.ics --alarm 1
  Through a CalDAV/CardDAV server with vdirsyncer (see the manual page):
    jubelio --user-directory --import-vdir ~/.local/share/vdirsyncer/contacts
    jubelio --user-directory --export-vdir ~/.local/share/vdirsyncer/birthdays --alarm 1
    vdirsyncer sync

Exit status: 0 done, 1 a file or the notification service failed or no display
for the window, 2 a bad command line.
)";

} // namespace jubelio::cli
