#include "cli/help_text.h"

namespace jubelio::cli {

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
  --notify [DAYS]       show the same lines as one desktop notification;
                        nothing when there is nobody
  --export-ics FILE     write every birthday as a yearly all-day event to the
                        iCalendar file FILE
  --with-memo           with --export-ics: the memo lists as event descriptions
  --import-vcard FILE   add the contacts of the vCard file FILE that have a name
                        and a birthday with a year; lists those not added
  A relative FILE is taken from the folder jubelio was started in.

Files:
  data.jub              the register, in the working folder (see --directory)
  $XDG_CONFIG_HOME/jubelio.ini (~/.config/jubelio.ini)
                        the settings: the language of the window and the modes
  $XDG_DATA_HOME/jubelio/data-YYYYMMDD-HHMMSS.jub
                        rescue files, written when saving on closing failed;
                        beside them the old contents of a file whose writing
                        in place failed

Examples:
  List the coming week at login (a line for ~/.profile):
    jubelio --user-directory --upcoming 7
  Remind every morning at 8 (a crontab line; cron needs the session bus):
    0 8 * * * DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/$(id -u)/bus jubelio --user-directory --notify 3
  The same with a systemd user timer: a service with
    ExecStart=/usr/bin/jubelio --user-directory --notify 3
  and a timer beside it with OnCalendar=*-*-* 08:00:00
  Import the contacts exported from a phone:
    jubelio --user-directory --import-vcard contacts.vcf
  Put the birthdays in a calendar program:
    jubelio --user-directory --export-ics ~/birthdays.ics

Exit status: 0 done, 1 a file or the notification service failed or no display
for the window, 2 a bad command line.
)";

} // namespace jubelio::cli
