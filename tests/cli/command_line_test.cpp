// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line: every option, the optional DAYS, and the errors that end in exit 2.
#include "cli/command_line.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace jubelio::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, NoArgumentsOpensTheWindowInTheWorkingDirectory) {
    const auto parsed = ParseCommandLine({});
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->mode, Mode::Window);
    EXPECT_FALSE(parsed.command->directory);
    EXPECT_FALSE(parsed.command->userDirectory);
}

// Table of accepted command lines, each checked on mode, days, file and withMemo. Modes without
// DAYS still carry a days value, so the check also pins their default. The table fixes the bounds
// of DAYS (0 in the attached form, 366 as the largest) and the parse order: --with-memo and
// --alarm may stand before or after the export option. An option-like word after --notify is not
// taken as DAYS, so "--notify --user-directory" keeps 14.
TEST(CommandLine, ModesAndTheirArguments) {
    struct Case {
        const char* name;
        Args args;
        Mode mode;
        int days;
        std::string file;
        bool withMemo;
    };
    // A single-dash word after a file option is taken as the file, as in "-odd.vcf". In the
    // attached form '=' makes even "--odd.ics" the file name.
    const std::vector<Case> cases = {
        {"help", {"--help"}, Mode::Help, kDefaultDays, "", false},
        {"short_help", {"-h"}, Mode::Help, kDefaultDays, "", false},
        {"version", {"--version"}, Mode::Version, kDefaultDays, "", false},
        {"upcoming_default", {"--upcoming"}, Mode::Upcoming, 14, "", false},
        {"upcoming_days", {"--upcoming", "30"}, Mode::Upcoming, 30, "", false},
        {"upcoming_attached", {"--upcoming=0"}, Mode::Upcoming, 0, "", false},
        {"upcoming_most", {"--upcoming", "366"}, Mode::Upcoming, 366, "", false},
        {"notify_then_option", {"--notify", "--user-directory"}, Mode::Notify, 14, "", false},
        {"notify_days", {"--notify", "3"}, Mode::Notify, 3, "", false},
        {"export", {"--export-ics", "b.ics"}, Mode::ExportIcs, 14, "b.ics", false},
        {"export_memo", {"--with-memo", "--export-ics=b.ics"}, Mode::ExportIcs, 14, "b.ics", true},
        {"import", {"--import-vcard", "-odd.vcf"}, Mode::ImportVcard, 14, "-odd.vcf", false},
        {"export_option_like_name",
         {"--export-ics=--odd.ics"},
         Mode::ExportIcs,
         14,
         "--odd.ics",
         false},
        {"export_vdir", {"--export-vdir", "cal", "--with-memo"}, Mode::ExportVdir, 14, "cal", true},
        {"import_vdir", {"--import-vdir=cards"}, Mode::ImportVdir, 14, "cards", false},
    };
    // SCOPED_TRACE labels any failure with the case name. The ASSERT stops a case that has no
    // command before it is dereferenced, and it prints the parser's error text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.command->mode, c.mode);
        EXPECT_EQ(parsed.command->days, c.days);
        EXPECT_EQ(parsed.command->file, c.file);
        EXPECT_EQ(parsed.command->withMemo, c.withMemo);
    }
}

// --alarm is accepted on either side of --export-ics and also with --export-vdir. Without it,
// alarmDays stays empty.
TEST(CommandLine, AlarmGoesWithTheExport) {
    EXPECT_FALSE(ParseCommandLine({"--export-ics", "b.ics"}).command->alarmDays);
    for (const Args& args :
         {Args{"--export-ics", "b.ics", "--alarm", "3"}, Args{"--alarm=3", "--export-ics=b.ics"}}) {
        const auto parsed = ParseCommandLine(args);
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.command->mode, Mode::ExportIcs);
        EXPECT_EQ(parsed.command->file, "b.ics");
        EXPECT_EQ(parsed.command->alarmDays, 3);
    }
    // 0 is a valid alarm and stays a set value, distinct from the absent alarm checked above.
    EXPECT_EQ(ParseCommandLine({"--export-ics", "b.ics", "--alarm", "0"}).command->alarmDays, 0);
    const auto vdir = ParseCommandLine({"--alarm", "2", "--export-vdir", "cal"});
    ASSERT_TRUE(vdir.command) << vdir.error;
    EXPECT_EQ(vdir.command->mode, Mode::ExportVdir);
    EXPECT_EQ(vdir.command->alarmDays, 2);
}

// The word after --directory is kept whole, space included, and the option mixes with a mode.
// --user-directory alone leaves the default window mode.
TEST(CommandLine, Directories) {
    const auto given = ParseCommandLine({"--directory", "/tmp/x y", "--upcoming"});
    ASSERT_TRUE(given.command);
    EXPECT_EQ(given.command->directory, "/tmp/x y");
    EXPECT_EQ(given.command->mode, Mode::Upcoming);

    const auto user = ParseCommandLine({"--user-directory"});
    ASSERT_TRUE(user.command);
    EXPECT_TRUE(user.command->userDirectory);
    EXPECT_EQ(user.command->mode, Mode::Window);
}

// Each line must give no command and an error text containing errorPart. Only a fragment is
// matched, so the wording around it may grow, as with "needs a file, not the option ...". Unlike
// an option after --notify, "-1" after --upcoming is read as DAYS and refused. 367 is refused as
// one past the largest value, and "--upcoming=" is refused as an empty DAYS, quoted as ''.
TEST(CommandLine, Errors) {
    struct Case {
        const char* name;
        Args args;
        std::string_view errorPart;
    };
    const std::vector<Case> cases = {
        {"unknown", {"--frobnicate"}, "unknown option '--frobnicate'"},
        {"stray_word", {"data.jub"}, "unexpected argument 'data.jub'"},
        {"days_too_many", {"--upcoming", "367"}, "'367'"},
        {"days_negative", {"--upcoming=-1"}, "'-1'"},
        {"days_word", {"--notify", "soon"}, "'soon'"},
        {"days_fraction", {"--upcoming", "1.5"}, "'1.5'"},
        {"days_empty", {"--upcoming="}, "''"},
        {"two_modes", {"--upcoming", "--notify"}, "only one of the modes"},
        {"export_without_file", {"--export-ics"}, "needs a file"},
        {"directory_without_folder", {"--directory"}, "needs a folder"},
        {"two_directories", {"--directory", "a", "--user-directory"}, "only one of"},
        {"memo_without_export", {"--with-memo", "--upcoming"}, "'--with-memo'"},
        {"argument_to_flag", {"--version=2"}, "takes no argument"},
        {"days_negative_word", {"--upcoming", "-1"}, "DAYS must be a whole number"},
        {"days_negative_notify", {"--notify", "-30"}, "'-30'"},
        {"option_as_file", {"--export-ics", "--with-memo"}, "not the option '--with-memo'"},
        {"option_as_vcard", {"--import-vcard", "--upcoming"}, "needs a file"},
        {"option_as_folder", {"--directory", "--upcoming"}, "needs a folder"},
        {"alarm_without_export", {"--alarm", "1", "--upcoming"}, "'--alarm' goes with"},
        {"alarm_without_days", {"--export-ics", "b.ics", "--alarm"}, "'--alarm' needs DAYS"},
        {"alarm_days_word", {"--export-ics", "b.ics", "--alarm=soon"}, "'soon'"},
        {"alarm_days_too_many", {"--alarm", "367", "--export-ics", "b.ics"}, "'367'"},
        {"export_vdir_without_folder", {"--export-vdir"}, "'--export-vdir' needs a folder"},
        {"option_as_vdir", {"--import-vdir", "--upcoming"}, "not the option '--upcoming'"},
        {"vdir_and_file", {"--export-vdir", "cal", "--export-ics", "b.ics"}, "only one of"},
        {"memo_with_import_vdir", {"--import-vdir", "cards", "--with-memo"}, "'--with-memo'"},
        {"alarm_with_import_vdir", {"--alarm", "1", "--import-vdir", "cards"}, "'--alarm'"},
    };
    // The same pattern as the accepted cases: trace by name, then check that there is no command
    // and that the fragment occurs in parsed.error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseCommandLine(c.args);
        EXPECT_FALSE(parsed.command);
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << parsed.error;
    }
}

// WindowHasDisplay gets the three environment values as C strings, where nullptr and "" both mean
// unset. DISPLAY or WAYLAND_DISPLAY alone is enough. A platform that is itself a display server
// (xcb, wayland-egl) is not enough. offscreen, minimal and vnc count, with options after ':'
// ignored. A ';' list ending in offscreen counts, while a list of display servers only does not.
TEST(CommandLine, TheWindowNeedsADisplayOrAPlatformWithoutOne) {
    struct Case {
        const char* name;
        const char* display;
        const char* wayland;
        const char* platform;
        bool hasDisplay;
    };
    for (const Case& c : {
             Case{"nothing", nullptr, nullptr, nullptr, false},
             Case{"empty values", "", "", "", false},
             Case{"x11", ":0", nullptr, nullptr, true},
             Case{"wayland", nullptr, "wayland-0", nullptr, true},
             Case{"xcb asked for", nullptr, nullptr, "xcb", false},
             Case{"wayland asked for", nullptr, nullptr, "wayland-egl", false},
             Case{"offscreen", nullptr, nullptr, "offscreen", true},
             Case{"minimal", nullptr, nullptr, "minimal", true},
             Case{"vnc with options", nullptr, nullptr, "vnc:size=800x600", true},
             Case{"list ending in offscreen", nullptr, nullptr, "wayland;xcb;offscreen", true},
             Case{"list of display servers", nullptr, nullptr, "wayland;xcb:x=1", false},
         }) {
        // Cases run without SCOPED_TRACE, so the case name rides on the expectation's message.
        EXPECT_EQ(WindowHasDisplay(c.display, c.wayland, c.platform), c.hasDisplay) << c.name;
    }
}

} // namespace
} // namespace jubelio::cli
