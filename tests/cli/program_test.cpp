// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started with no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset):
// exit statuses, standard output and error, the register and the files it writes, and the
// notification on a private session bus with a stand-in notification service.
#include "cli/register_today.h"
#include "core/birthdays_ahead.h"
#include "core/display_line.h"
#include "res/texts.h"
#include "tests/support/test_support.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace jubelio::cli {
namespace {

using Env = std::map<std::string, std::string>;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::vector<std::string> Environment(const Env& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            !extra.contains(name)) {
            env.push_back(entry);
        }
    }
    for (const auto& [name, value] : extra) {
        env.push_back(name + "=" + value);
    }
    return env;
}

pid_t Spawn(const std::vector<std::string>& argv, const Env& extra, const std::string& out,
            const std::string& err, const std::string& workingDirectory = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    }
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<std::string> env = Environment(extra);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << argv[0];
    return error == 0 ? pid : -1;
}

// A folder of its own per test: HOME, the settings, the data folder and a dead bus address, so
// nothing of the user's is read or written.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_dir / "work");
        m_env = {{"HOME", m_dir / "home"},
                 {"XDG_CONFIG_HOME", m_dir / "config"},
                 {"XDG_DATA_HOME", m_dir / "data"},
                 {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (m_dir / "no-bus")}};
    }

    Result Run(std::vector<std::string> args) {
        args.insert(args.begin(), m_program);
        Result result;
        const pid_t pid = Spawn(args, m_env, m_dir / "out", m_dir / "err", m_startIn);
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        result.out = test::ReadBytes(m_dir / "out");
        result.err = test::ReadBytes(m_dir / "err");
        return result;
    }

    // Runs in the folder "work" through --directory, as the modes are meant to be used.
    Result RunIn(std::vector<std::string> args) {
        args.insert(args.begin(), {"--directory", Work()});
        return Run(std::move(args));
    }

    std::string Work() const { return m_dir / "work"; }

    void WriteRegister(const std::vector<std::string>& records) {
        std::string text;
        for (const std::string& record : records) {
            text += "1001:" + record + "\r\n";
        }
        test::WriteBytes(m_dir / "work/data.jub", text);
    }

    void StoreLanguage(char code) {
        std::filesystem::create_directories(m_dir / "config");
        test::WriteBytes(m_dir / "config/jubelio.ini",
                         std::string("[Other]\nLANG=E\n\n[mjub]\n lang = ") + code + "\n");
    }

    // Imports `file` into the register in "work": exit status 0, the report `report` and each of
    // `lines` in data.jub. Returns data.jub as the import saved it.
    std::string ImportOnce(const std::string& file, const std::string& report,
                           const std::vector<std::string>& lines) {
        const Result first = RunIn({"--import-vcard", file});
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, report);
        const std::string saved = test::ReadBytes(m_dir / "work/data.jub");
        for (const std::string& line : lines) {
            EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
        }
        return saved;
    }

    // Imports `file` again: exit status 0 and data.jub still `saved`. Returns the run for its
    // report.
    Result ImportAgain(const std::string& file, const std::string& saved) {
        const Result again = RunIn({"--import-vcard", file});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(test::ReadBytes(m_dir / "work/data.jub"), saved);
        return again;
    }

    // Hands the test's folders to the user an unprivileged part runs as.
    // Also runs a copy of the program from the test's folder: the build tree may lie in a folder
    // only its owner can enter (a clone in a folder made by mktemp -d).
    void GiveFoldersToRunner() {
        for (const std::string& folder : {m_dir.Path(), Work()}) {
            test::GiveToRunner(folder);
        }
        const std::string copy = m_dir / "jubelio";
        std::filesystem::copy_file(JUBELIO_PROGRAM, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(chmod(copy.c_str(), 0755), 0);
        m_program = copy;
    }

    test::TempDir m_dir;
    Env m_env;
    // Where the program starts; empty for the test's own working directory.
    std::string m_startIn;
    std::string m_program = JUBELIO_PROGRAM;
};

// The record of a person born in 1970 whose birthday is `days` days after `day`.
std::string BirthdayOn(const std::string& name, Date day, int days) {
    std::tm date{};
    date.tm_year = day.year - 1900;
    date.tm_mon = day.month - 1;
    date.tm_mday = day.day + days;
    date.tm_hour = 12;
    std::mktime(&date);
    return name + "#" + std::to_string(date.tm_mday) + " " + std::to_string(date.tm_mon + 1) +
           " 1970#";
}

// The record of a person born in 1970 whose birthday is `days` days from today.
std::string BornInDays(std::string_view name, int days) {
    return BirthdayOn(std::string(name), LocalToday(), days);
}

std::string LineToday(const std::string& record, char language) {
    return MakeDisplayLine(record, LocalToday(), LanguageOfCode(language));
}

// People without a year in --upcoming: the window's line without an age, and on the day the
// congratulation without one, also on 1 March of a common year for 29 February; both languages.
TEST_F(ProgramTest, UpcomingListsPeopleWithoutAYearWithoutAnAge) {
    WriteRegister({"Per Dahl#16 5 ##2001 tur", "Anna Lind#17 5 1990#", "Leap#29 2 #"});
    struct Case {
        char language;
        const char* day;
        std::string out;
    };
    const std::vector<Case> cases = {
        {'E', "2027-05-15",
         "Per Dahl                 birthday in  1 day \n"
         "Anna Lind                reach 37 in  2 days\n"},
        {'E', "2027-05-16",
         "Per Dahl                 birthday today, CONGRATULATIONS!\n"
         "Anna Lind                reach 37 in  1 day \n"},
        {'N', "2027-05-16",
         "Per Dahl                    bursdag i dag, GRATULERER!\n"
         "Anna Lind              fyller 37 år om  1 dag  \n"},
        {'E', "2027-03-01", "Leap                     birthday today, CONGRATULATIONS!\n"},
        {'N', "2028-02-28", "Leap                        bursdag om  1 dag  \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.language);
        StoreLanguage(c.language);
        m_env["JUBELIO_TODAY"] = c.day;
        const Result result = RunIn({"--upcoming", "2"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
}

// --import-vcard in the three forms of a birthday without a year; data.jub gets empty year texts.
TEST_F(ProgramTest, ImportTakesBirthdaysWithoutAYearInTheirThreeForms) {
    WriteRegister({"Ada Berg#15 4 1990#"});
    const std::string file = m_dir / "no-year.vcf";
    test::WriteBytes(file, "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ada Berg\r\nBDAY:--0415\r\n"
                           "END:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bo Lie\r\nBDAY:--02-29\r\n"
                           "END:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy Dahl\r\n"
                           "BDAY;X-APPLE-OMIT-YEAR=1604:1604-04-07\r\nEND:VCARD\r\n");
    const std::string saved =
        ImportOnce(file, "Added: 3\nAlready there: 0\n",
                   {"1001:Ada Berg#15 4 1990#\r\n", "1001:Ada Berg#15 4 #\r\n",
                    "1001:Bo Lie#29 2 #\r\n", "1001:Cy Dahl#7 4 #\r\n"});
    EXPECT_EQ(ImportAgain(file, saved).out, "Added: 0\nAlready there: 3\n");
}

TEST_F(ProgramTest, HelpVersionAndBadCommandLinesNeedNoDisplay) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option :
         {"--directory DIR", "--user-directory", "--help", "--version", "--upcoming [DAYS]",
          "--notify [DAYS]", "--export-ics FILE", "--with-memo", "--import-vcard FILE", "data.jub",
          "--export-vdir DIR", "--import-vdir DIR", "jubelio.ini", "--alarm DAYS", "JUBELIO_TODAY",
          "systemctl --user enable --now jubelio-reminder.timer"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(Run({"-h"}).out, help.out);

    const Result version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "jubelio " JUBELIO_VERSION "\n");

    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    for (const Case& c : std::vector<Case>{
             {{"--bogus"}, "jubelio: unknown option '--bogus'"},
             {{"--upcoming", "400"},
              "jubelio: DAYS must be a whole number from 0 to 366, not '400'"},
             {{"--notify=x"}, "jubelio: DAYS must be a whole number from 0 to 366, not 'x'"},
             {{"--export-ics"}, "jubelio: option '--export-ics' needs a file"},
             {{"--export-ics", "--with-memo"},
              "jubelio: option '--export-ics' needs a file, not the option '--with-memo'"},
             {{"--upcoming", "-1"},
              "jubelio: DAYS must be a whole number from 0 to 366, not '-1'"}}) {
        const Result bad = Run(c.args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.out, "");
        EXPECT_EQ(bad.err, c.firstLine + "\nTry 'jubelio --help'.\n");
    }
}

TEST_F(ProgramTest, UpcomingPrintsTheWindowsLinesInChronologicalOrder) {
    const std::string today = BornInDays("Ada Today", 0);
    const std::string soon = BornInDays("Bo Soon", 3);
    const std::string later = BornInDays("Cy Later", 20);
    // The same person twice: the window keeps one of them, and so does every mode.
    WriteRegister({later, soon, "Nobody#31 4 1970#", today, soon});

    const Result week = RunIn({"--upcoming", "7"});
    EXPECT_EQ(week.status, 0) << week.err;
    EXPECT_EQ(week.out, LineToday(today, 'E') + "\n" + LineToday(soon, 'E') + "\n");

    const Result fortnight = RunIn({"--upcoming"});
    EXPECT_EQ(fortnight.out, week.out);
    const Result month = RunIn({"--upcoming=30"});
    EXPECT_EQ(month.out, week.out + LineToday(later, 'E') + "\n");
    EXPECT_EQ(RunIn({"--upcoming", "0"}).out, LineToday(today, 'E') + "\n");
}

TEST_F(ProgramTest, UpcomingInNorwegianIsUtf8) {
    StoreLanguage('N');
    const std::string record = BornInDays("Bjørn Ødegård", 1);
    WriteRegister({record});
    const Result result = RunIn({"--upcoming", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, LineToday(record, 'N') + "\n");
    EXPECT_NE(result.out.find("Bjørn Ødegård"), std::string::npos);
    EXPECT_NE(result.out.find(" år om  1 dag  "), std::string::npos);
}

// The day set through JUBELIO_TODAY, on 28 February, 29 February and 1 March of a common and a
// leap year, in both languages: the lines of the library for that day, in UTF-8.
TEST_F(ProgramTest, UpcomingOnTheDaySetAroundTheLeapDay) {
    const std::vector<std::string> records = {"Leap#29 2 1960#", "March#1 3 1990#",
                                              "Feb#28 2 2000#", "Later#10 3 1980#"};
    WriteRegister(records);
    for (const char code : {'E', 'N'}) {
        StoreLanguage(code);
        const Language language = LanguageOfCode(code);
        for (const Date day : {Date{2027, 2, 28}, Date{2027, 3, 1}, Date{2028, 2, 28},
                               Date{2028, 2, 29}, Date{2028, 3, 1}}) {
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
            SCOPED_TRACE(std::string(text) + " " + code);
            m_env["JUBELIO_TODAY"] = text;
            const RegisterToday reg = ReadRegisterForToday(Work() + "/data.jub", day, language);
            std::string expected;
            for (const std::string& line : UpcomingLines(reg.model.Lists(), day, 2, language)) {
                expected += line + "\n";
            }
            const Result result = RunIn({"--upcoming", "2"});
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, expected);
            // On 1 March of the common year the person born on 29 February is congratulated.
            if (day.year == 2027 && day.month == 3) {
                EXPECT_NE(result.out.find(code == 'N' ? "Leap                   fyller 67 år i dag"
                                                      : "Leap                     reach 67 today"),
                          std::string::npos);
            }
        }
    }
    for (const char* bad : {"2027-02-29", "27-03-01", "2027-3-1", "tomorrow", ""}) {
        m_env["JUBELIO_TODAY"] = bad;
        const Result result = RunIn({"--upcoming"});
        EXPECT_EQ(result.status, 1) << bad;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  std::string("jubelio: JUBELIO_TODAY is not a date YYYY-MM-DD: '") + bad + "'\n");
    }
}

// The login reminder of a user who never used the program: no register, no folder made.
TEST_F(ProgramTest, NotifyWithoutARegisterCreatesNothing) {
    const Result user = Run({"--user-directory", "--notify"});
    EXPECT_EQ(user.status, 0) << user.err;
    EXPECT_EQ(user.out + user.err, "");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "home"));

    const Result absent = Run({"--directory", m_dir / "absent", "--notify", "3"});
    EXPECT_EQ(absent.status, 0) << absent.err;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "absent"));

    const Result empty = RunIn({"--notify"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_TRUE(std::filesystem::is_empty(Work()));
}

TEST_F(ProgramTest, FoldersAndRegisterFiles) {
    // No register yet: nothing to print.
    const Result none = RunIn({"--upcoming"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");

    const std::string fresh = m_dir / "made/on/demand";
    EXPECT_EQ(Run({"--directory", fresh, "--upcoming"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_directory(fresh));

    std::filesystem::create_directories(m_dir / "data/jubelio");
    const std::string record = BornInDays("In User Folder", 0);
    test::WriteBytes(m_dir / "data/jubelio/data.jub", "1001:" + record + "\r\n");
    const Result user = Run({"--user-directory", "--upcoming", "0"});
    EXPECT_EQ(user.status, 0) << user.err;
    EXPECT_EQ(user.out, LineToday(record, 'E') + "\n");

    std::filesystem::create_directories(m_dir / "work/data.jub");
    const Result unreadable = RunIn({"--upcoming"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "jubelio: cannot read data.jub: Is a directory\n");
}

TEST_F(ProgramTest, ExportWritesACalendar) {
    WriteRegister({"Leap Day#29 2 1960##2000 party", "Old One#1 1 -44#"});
    const Result plain = RunIn({"--export-ics", m_dir / "b.ics"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    const std::string text = test::ReadBytes(m_dir / "b.ics");
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_NE(text.find("SUMMARY:Leap Day\r\n"), std::string::npos);
    EXPECT_NE(text.find("RRULE:FREQ=YEARLY;BYYEARDAY=60\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:15830101\r\n"), std::string::npos);
    EXPECT_EQ(text.find("DESCRIPTION"), std::string::npos);

    EXPECT_EQ(RunIn({"--export-ics", m_dir / "m.ics", "--with-memo"}).status, 0);
    EXPECT_NE(test::ReadBytes(m_dir / "m.ics").find("DESCRIPTION:2000 party\r\n"),
              std::string::npos);

    const Result failed = RunIn({"--export-ics", m_dir / "missing/folder/b.ics"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("No such file or directory"), std::string::npos) << failed.err;
}

// Without a display the window would abort in Qt after making its folder: one line instead.
TEST_F(ProgramTest, WindowWithoutADisplaySaysSoBeforeMakingAnything) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--directory", m_dir / "not/made"},
          std::vector<std::string>{"--user-directory"}}) {
        const Result result = Run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("jubelio: no display for the window")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "not"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data"));
}

// FILE is named from where the command was started, before --directory or --user-directory.
TEST_F(ProgramTest, RelativeFilesAreTakenFromWhereTheCommandStarted) {
    WriteRegister({"Anna#7 3 1962#"});
    m_startIn = m_dir / "start";
    std::filesystem::create_directories(m_startIn + "/sub");
    std::filesystem::copy_file(std::string(JUBELIO_VCARD_SAMPLES) + "/thunderbird-3.0.vcf",
                               m_startIn + "/contacts.vcf");

    const Result exported = RunIn({"--export-ics", "birthdays.ics"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(test::ReadBytes(m_startIn + "/birthdays.ics").find("SUMMARY:Anna\r\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Work() + "/birthdays.ics"));

    const Result imported = RunIn({"--import-vcard", "contacts.vcf"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(test::ReadBytes(Work() + "/data.jub").find("Kristoffer"), std::string::npos);

    const Result user = Run({"--user-directory", "--export-ics", "sub/user.ics"});
    EXPECT_EQ(user.status, 0) << user.err;
    EXPECT_TRUE(std::filesystem::exists(m_startIn + "/sub/user.ics"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data/jubelio/sub"));
}

// A calendar in a folder that takes no new file is written in place; on a full disk the old
// calendar stays whole.
TEST_F(ProgramTest, ExportOnAFullDiskInAReadOnlyFolderLeavesTheOldCalendar) {
    std::vector<std::string> records;
    for (int i = 0; i < 600; ++i) {
        records.push_back("Person " + std::to_string(i) + "#" + std::to_string(i % 28 + 1) + " " +
                          std::to_string(i % 12 + 1) + " 1970#");
    }
    WriteRegister(records);
    test::TmpfsMount disk(m_dir / "disk", "size=64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    const std::string folder = disk.Path() + "/calendars";
    const std::string calendar = folder + "/b.ics";
    std::filesystem::create_directory(folder);
    std::string old = "BEGIN:VCALENDAR\r\n";
    while (old.size() < (24 << 10)) {
        old += "X-OLD:" + std::string(60, 'o') + "\r\n";
    }
    old += "END:VCALENDAR\r\n";
    test::WriteBytes(calendar, old);
    GiveFoldersToRunner();
    for (const std::string& path : {disk.Path(), folder, calendar}) {
        test::GiveToRunner(path);
    }
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);

    test::RunUnprivileged([&] {
        const Result result = RunIn({"--export-ics", calendar});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err,
                  "jubelio: cannot write '" + calendar + "': No space left on device\n");
    });
    EXPECT_EQ(test::ReadBytes(calendar), old);
    // The copy of the old calendar made before the write is gone with the untouched file.
    const std::string rescue = m_dir / "data/jubelio";
    EXPECT_TRUE(!std::filesystem::exists(rescue) || std::filesystem::is_empty(rescue));
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
}

// In a shared sticky folder (/tmp) a link of another user is not followed, so that nobody can
// lead the export onto a file of theirs; the user's own link is.
TEST_F(ProgramTest, ExportFollowsOnlyTheUsersOwnLinks) {
    if (!test::RunningAsRoot()) {
        GTEST_SKIP() << "only root can give a link to another user to set this up";
    }
    WriteRegister({"Anna#7 3 1962#"});
    const std::string shared = m_dir / "tmp";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string theirs = m_dir / "theirs.ics";
    test::WriteBytes(theirs, "their calendar");
    constexpr uid_t kOther = 4321;
    ASSERT_EQ(chown(theirs.c_str(), kOther, kOther), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0666), 0);
    const std::string link = shared + "/birthdays.ics";
    std::filesystem::create_symlink(theirs, link);
    GiveFoldersToRunner();

    ASSERT_EQ(lchown(link.c_str(), kOther, kOther), 0);
    test::RunUnprivileged([&] {
        const Result result = RunIn({"--export-ics", link});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "jubelio: cannot write '" + link +
                                  "': it is a symbolic link of another user, which is not "
                                  "followed\n");
    });
    EXPECT_EQ(test::ReadBytes(theirs), "their calendar");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    ASSERT_EQ(lchown(link.c_str(), test::kNobody, test::kNogroup), 0);
    test::RunUnprivileged([&] {
        const Result result = RunIn({"--export-ics", link});
        EXPECT_EQ(result.status, 0) << result.err;
    });
    EXPECT_TRUE(test::ReadBytes(theirs).starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// The README's, the manual's and --help's example: the calendar with an alarm the day before.
TEST_F(ProgramTest, ExportWithAnAlarm) {
    WriteRegister({"Leap Day#29 2 1960#"});
    const Result result = RunIn({"--export-ics", m_dir / "b.ics", "--alarm", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(test::ReadBytes(m_dir / "b.ics")
                  .find("TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                        "DESCRIPTION:Leap Day\r\nTRIGGER:-PT15H\r\nEND:VALARM\r\nEND:VEVENT\r\n"),
              std::string::npos)
        << test::ReadBytes(m_dir / "b.ics");
    const Result bad = RunIn({"--upcoming", "--alarm", "1"});
    EXPECT_EQ(bad.status, 2);
}

TEST_F(ProgramTest, ImportAddsOnceAndReportsInTheStoredLanguage) {
    StoreLanguage('N');
    WriteRegister({"Per Olsen, junior#29 02 1960#"});
    const std::string sample = std::string(JUBELIO_VCARD_SAMPLES) + "/thunderbird-3.0.vcf";

    const std::string saved =
        ImportOnce(sample, "Lagt til: 2\nFantes fra før: 1\n",
                   {"1001:Kristoffer Alexander Johannessen-Haugland med et navn som m"
                    "\xE5 br\xE5tes over to linjer#14 7 1980#\r\n",
                    "1001:Per Olsen, junior#29 02 1960#\r\n",
                    // --0412: no year, an empty year text.
                    "1001:Lise Uten \xC5r#12 4 #\r\n"});

    const Result again = ImportAgain(sample, saved);
    EXPECT_TRUE(again.out.starts_with("Lagt til: 0\nFantes fra før: 3\n")) << again.out;
}

// Names in every script through the modes: listed by --upcoming in UTF-8 and in columns, written
// to the calendar as they are, and imported from a vCard into a Windows-1252 register, which is
// then saved as UTF-8 with its mark and says so in one line.
TEST_F(ProgramTest, NamesInEveryScriptGoThroughEveryMode) {
    const std::vector<std::string> names = {
        "Łukasz Żółć", "Олена Коваленко", "Nguyễn Thị Ánh", "王小明", "Ζωή", "Zoë"};
    std::vector<std::string> records;
    for (std::size_t i = 0; i < names.size(); ++i) {
        records.push_back(BornInDays(names[i], static_cast<int>(i)));
    }
    WriteRegister(records);
    const Result upcoming = RunIn({"--upcoming", "7"});
    EXPECT_EQ(upcoming.status, 0) << upcoming.err;
    std::string expected;
    for (const std::string& record : records) {
        expected += LineToday(record, 'E') + "\n";
    }
    EXPECT_EQ(upcoming.out, expected);

    const Result exported = RunIn({"--export-ics", m_dir / "b.ics"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const std::string calendar = test::ReadBytes(m_dir / "b.ics");
    for (const std::string& name : names) {
        EXPECT_NE(calendar.find("SUMMARY:" + name + "\r\n"), std::string::npos) << name;
    }

    WriteRegister({"Bj\xF8rn#1 7 1990#"});
    test::WriteBytes(m_dir / "contacts.vcf",
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Łukasz Wiśniewski\r\nBDAY:1985-04-15\r\n"
                     "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nFN:Олена Коваленко\r\n"
                     "BDAY:19900102\r\nEND:VCARD\r\n");
    const Result imported = RunIn({"--import-vcard", m_dir / "contacts.vcf"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Added: 2\nAlready there: 0\n" +
                                std::string(Text(TextId::kImportNowUtf8, Language::kEnglish)) +
                                "\n");
    const std::string saved = test::ReadBytes(Work() + "/data.jub");
    EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF")) << saved;
    EXPECT_NE(saved.find("1001:Bjørn#1 7 1990#\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1001:Łukasz Wiśniewski#15 4 1985#\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1001:Олена Коваленко#2 1 1990#\r\n"), std::string::npos) << saved;
}

// No byte of a control character but the line ends (LF, or CR LF where `crlf`).
bool HoldsNoControlCharacter(std::string_view text, bool crlf = false) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lineEnd = byte == '\n' || (crlf && byte == '\r' && text.substr(i, 2) == "\r\n");
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((byte < 0x20 && !lineEnd) || byte == 0x7F || c1) {
            return false;
        }
    }
    return true;
}

// A name with an encoded line break stays one person on one line of data.jub, and twins who share
// a birthday are found again wherever they stand: importing the file again adds nobody.
TEST_F(ProgramTest, ImportKeepsEveryNameOnOneLineAndAddsItOnce) {
    WriteRegister({"Per Olsen#1 1 1950#"});
    const std::string file = m_dir / "contacts.vcf";
    test::WriteBytes(file, "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                           "FN;ENCODING=QUOTED-PRINTABLE:Ann=0D=0A1001:Eve\r\n"
                           "BDAY:19700101\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:Bo=0ACy\r\n"
                           "BDAY:19710202\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nFN:Ada Berg\r\nBDAY:1990-06-15\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nFN:Ida Berg\r\nBDAY:1990-06-15\r\nEND:VCARD\r\n");
    const std::string saved =
        ImportOnce(file, "Added: 4\nAlready there: 0\n",
                   {"1001:Ann 1001:Eve#1 1 1970#\r\n", "1001:Bo Cy#2 2 1971#\r\n",
                    "1001:Ada Berg#15 6 1990#\r\n", "1001:Ida Berg#15 6 1990#\r\n"});
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 5) << saved;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\r'), 5) << saved;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ImportAgain(file, saved).out, "Added: 0\nAlready there: 4\n");
    }
}

// An iOS export (CR CR LF) in a character set of its own, cut off in its last card: the cards
// are read, and the one that never ends is named with its line.
TEST_F(ProgramTest, ImportReadsIosLineEndsAndCharacterSetsAndNamesACutOffCard) {
    StoreLanguage('N');
    const std::string file = m_dir / "iphone.vcf";
    test::WriteBytes(file, "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nN:Ber\xF8y;Siv;;;\r\r\n"
                           "BDAY:1985-04-12\r\r\nEND:VCARD\r\r\n"
                           "BEGIN:VCARD\r\r\nVERSION:2.1\r\r\n"
                           "FN;CHARSET=ISO-8859-15:Jos\xE9 Ni\xF1o \xBD\r\r\nBDAY:19650505\r\r\n"
                           "END:VCARD\r\r\n"
                           "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nFN:Cut Off\r\r\nBDAY:19");
    const Result result = RunIn({"--import-vcard", file});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Lagt til: 2\nFantes fra før: 0\nIkke lagt til:\n"
                          "  Cut Off (linje 11): kortet har ingen END:VCARD; filen kan være "
                          "avkortet\n");
    const std::string saved = test::ReadBytes(m_dir / "work/data.jub");
    EXPECT_NE(saved.find("1001:Siv Ber\xF8y#12 4 1985#\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1001:Jos\xE9 Ni\xF1o \x9C#5 5 1965#\r\n"), std::string::npos) << saved;
}

// Names in data.jub with escape sequences, a bell and a NUL reach the terminal and the calendar
// with U+FFFD in their place, and every person after them still comes.
TEST_F(ProgramTest, NoControlCharacterReachesTheTerminalOrTheCalendar) {
    // Records with control characters are kept out of the register on reading, as every text
    // from outside; the people after them are all there.
    const std::string escape = BornInDays("Ann\x1B]0;owned\x07", 0);
    const std::string nul = BornInDays(std::string("Bo\0Cy\x81", 6), 1);
    const std::string after = BornInDays("Di After", 2);
    WriteRegister({escape, nul, after});
    const Result upcoming = RunIn({"--upcoming", "3"});
    EXPECT_EQ(upcoming.status, 0) << upcoming.err;
    EXPECT_TRUE(HoldsNoControlCharacter(upcoming.out)) << upcoming.out;
    EXPECT_EQ(std::count(upcoming.out.begin(), upcoming.out.end(), '\n'), 1) << upcoming.out;
    EXPECT_NE(upcoming.out.find("Di After"), std::string::npos);

    const Result exported = RunIn({"--export-ics", m_dir / "b.ics"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const std::string calendar = test::ReadBytes(m_dir / "b.ics");
    EXPECT_TRUE(HoldsNoControlCharacter(calendar, true));
    EXPECT_EQ(calendar.find("SUMMARY:Bo"), std::string::npos) << calendar;
    EXPECT_NE(calendar.find("SUMMARY:Di After\r\n"), std::string::npos);
}

// Lines the register does not keep (no prefix, the same person twice) would be lost by the save:
// the file as it was is copied aside first.
TEST_F(ProgramTest, ImportKeepsAFileWithLinesTheRegisterDropsAsItWas) {
    const std::string before =
        "1001:Anna#7 3 1962#\r\nwritten by hand\r\n1001:Anna#7 3 1962# #x1\r\n";
    test::WriteBytes(m_dir / "work/data.jub", before);
    const std::string sample = std::string(JUBELIO_VCARD_SAMPLES) + "/thunderbird-3.0.vcf";

    const Result result = RunIn({"--import-vcard", sample});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string copied = "copied to: ";
    const std::size_t at = result.out.find(copied);
    ASSERT_NE(at, std::string::npos) << result.out;
    const std::string copy =
        result.out.substr(at + copied.size(), result.out.size() - at - copied.size() - 1);
    EXPECT_TRUE(copy.starts_with(m_dir / "data/jubelio/")) << copy;
    EXPECT_EQ(test::ReadBytes(copy), before);
    EXPECT_NE(test::ReadBytes(m_dir / "work/data.jub"), before);
}

TEST_F(ProgramTest, ImportRefusesWhatIsNoVCard) {
    WriteRegister({"Anna#7 3 1962#"});
    const std::string before = test::ReadBytes(m_dir / "work/data.jub");
    for (const std::string& file :
         {std::string(JUBELIO_VCARD_SAMPLES) + "/not-a-vcard.csv", m_dir / "absent.vcf"}) {
        const Result result = RunIn({"--import-vcard", file});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_EQ(test::ReadBytes(m_dir / "work/data.jub"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Work()),
                            std::filesystem::directory_iterator()),
              1);
}

// The calendar folder, from where the command started: the events of --export-ics with memo and
// alarm, a file written by another program left as it is and said so, a file in the folder's
// place an error.
TEST_F(ProgramTest, ExportVdirKeepsTheCalendarFolder) {
    WriteRegister({"Anna#7 3 1962#", "Leap Day#29 2 1960##2000 party", "Bad Date#31 4 1970#"});
    m_startIn = m_dir / "start";
    std::filesystem::create_directories(m_startIn);
    const Result first = RunIn({"--export-vdir", "calendar", "--with-memo", "--alarm", "1"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "jubelio: no real birthday, not exported: Bad Date\n");
    EXPECT_FALSE(std::filesystem::exists(Work() + "/calendar"));
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_startIn + "/calendar")) {
        const std::string text = test::ReadBytes(entry.path());
        const std::size_t uid = text.find("\r\nUID:") + 6;
        EXPECT_EQ(entry.path().filename().string(),
                  text.substr(uid, text.find('\r', uid) - uid) + ".ics");
        files[text.substr(text.find("SUMMARY:") + 8, 4)] = entry.path();
    }
    ASSERT_EQ(files.size(), 2u);
    const std::string leap = test::ReadBytes(files.at("Leap"));
    EXPECT_TRUE(leap.starts_with("BEGIN:VCALENDAR\r\n")) << leap;
    EXPECT_NE(leap.find("RRULE:FREQ=YEARLY;BYYEARDAY=60\r\nSUMMARY:Leap Day\r\nDESCRIPTION:2000 "
                        "party\r\nTRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\n"),
              std::string::npos)
        << leap;

    // A phone changed Anna's event, and the sync program brought its version.
    std::string phone = test::ReadBytes(files.at("Anna"));
    phone.replace(phone.find("PRODID:"),
                  phone.find("\r\n", phone.find("PRODID:")) - phone.find("PRODID:"),
                  "PRODID:-//Phone//EN");
    test::WriteBytes(files.at("Anna"), phone);
    const Result again = RunIn({"--export-vdir", "calendar", "--with-memo", "--alarm", "1"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "jubelio: written by another program, left as it is: " + m_startIn +
                             "/calendar/" +
                             std::filesystem::path(files.at("Anna")).filename().string() +
                             "\njubelio: no real birthday, not exported: Bad Date\n");
    EXPECT_EQ(test::ReadBytes(files.at("Anna")), phone);
    EXPECT_EQ(test::ReadBytes(files.at("Leap")), leap);

    test::WriteBytes(m_dir / "plain-file", "x");
    const Result failed = RunIn({"--export-vdir", m_dir / "plain-file/calendar"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(
        failed.err.starts_with("jubelio: cannot write into '" + m_dir / "plain-file/calendar': "))
        << failed.err;
}

// A folder of contacts: every .vcf file is read, each refusal names its file; a file that is no
// vCard is named on standard error and the rest imported; hidden files and other endings are not
// read. Importing again adds nobody.
TEST_F(ProgramTest, ImportVdirAddsTheCardsOfEveryFileOnce) {
    WriteRegister({"Anna#7 3 1962#"});
    const std::string cards = m_dir / "contacts";
    std::filesystem::create_directories(cards + "/sub.vcf");
    auto card = [](const std::string& name, const std::string& birthday) {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + (name.empty() ? "" : "FN:" + name + "\r\n") +
               "BDAY:" + birthday + "\r\nEND:VCARD\r\n";
    };
    test::WriteBytes(cards + "/a1.vcf", card("Bo Berg", "1990-01-01"));
    test::WriteBytes(cards + "/b2.vcf", card("Anna", "1962-03-07") + card("", "1980-05-05"));
    test::WriteBytes(cards + "/c3.vcf", "not a card\n");
    test::WriteBytes(cards + "/.d4.vcf", card("Hidden", "1970-01-01"));
    test::WriteBytes(cards + "/e5.txt", card("Text", "1970-01-01"));
    test::WriteBytes(cards + "/sub.vcf/f6.vcf", card("Below", "1970-01-01"));

    const Result first = RunIn({"--import-vdir", cards});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "Added: 1\nAlready there: 1\nNot added:\n"
                         "  - (line 6 in b2.vcf): no name\n");
    EXPECT_EQ(first.err, "jubelio: '" + cards + "/c3.vcf' is not a vCard file\n");
    const std::string saved = test::ReadBytes(m_dir / "work/data.jub");
    EXPECT_NE(saved.find("1001:Bo Berg#1 1 1990#\r\n"), std::string::npos) << saved;
    for (const char* name : {"Hidden", "Text", "Below"}) {
        EXPECT_EQ(saved.find(name), std::string::npos) << name;
    }

    StoreLanguage('N');
    const Result again = RunIn({"--import-vdir", cards});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Lagt til: 0\nFantes fra før: 2\nIkke lagt til:\n"
                         "  - (linje 6 i b2.vcf): uten navn\n");
    EXPECT_EQ(test::ReadBytes(m_dir / "work/data.jub"), saved);

    const Result missing = RunIn({"--import-vdir", m_dir / "absent"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "jubelio: cannot read '" + m_dir / "absent" + "': No such file or directory\n");
    EXPECT_EQ(test::ReadBytes(m_dir / "work/data.jub"), saved);
}

// A session bus of the test's own, ended with the test.
class PrivateBus {
public:
    PrivateBus() {
        FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 "
                             "--nopidfile",
                             "r");
        if (daemon == nullptr) {
            return;
        }
        char line[512];
        if (std::fgets(line, sizeof line, daemon) != nullptr) {
            m_address = line;
            m_address.erase(m_address.find_last_not_of("\n") + 1);
        }
        if (std::fgets(line, sizeof line, daemon) != nullptr) {
            m_pid = static_cast<pid_t>(std::atoi(line));
        }
        pclose(daemon);
    }
    ~PrivateBus() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Running() const { return m_pid > 0 && !m_address.empty(); }
    const std::string& Address() const { return m_address; }

private:
    std::string m_address;
    pid_t m_pid = -1;
};

class NotifyTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(m_bus.Running()) << "dbus-daemon did not start";
        m_env["DBUS_SESSION_BUS_ADDRESS"] = m_bus.Address();
    }
    void TearDown() override {
        if (m_service > 0) {
            kill(m_service, SIGTERM);
            waitpid(m_service, nullptr, 0);
        }
    }

    // `capabilities`: those the service announces, separated by commas; by default body markup.
    void StartService(const std::string& capabilities = "body,body-markup") {
        const std::string ready = m_dir / "service.out";
        m_service = Spawn({JUBELIO_FAKE_NOTIFICATIONS, m_dir / "calls", capabilities}, m_env, ready,
                          m_dir / "service.err");
        for (int i = 0; i < 200 && test::ReadBytes(ready) != "ready\n"; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_EQ(test::ReadBytes(ready), "ready\n") << test::ReadBytes(m_dir / "service.err");
    }

    // Each call's fields: app name, replaces id, icon, title, body, actions, hints, timeout.
    std::vector<std::vector<std::string>> Calls() {
        std::vector<std::vector<std::string>> calls;
        const std::string text = test::ReadBytes(m_dir / "calls");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\x1D', start)) != std::string::npos;
             start = end + 1) {
            std::vector<std::string> fields;
            const std::string call = text.substr(start, end - start);
            std::size_t from = 0;
            for (std::size_t to; (to = call.find('\x1E', from)) != std::string::npos;
                 from = to + 1) {
                fields.push_back(call.substr(from, to - from));
            }
            fields.push_back(call.substr(from));
            calls.push_back(fields);
        }
        return calls;
    }

    PrivateBus m_bus;
    pid_t m_service = -1;
};

TEST_F(NotifyTest, ControlCharactersNeitherCutNorReachTheBody) {
    // The record with a NUL and an escape is kept out on reading; it cuts nothing after it.
    const std::string first = BornInDays(std::string("Ann\0Eve\x1B[1m", 12), 0);
    const std::string second = BornInDays("Bo After", 1);
    WriteRegister({first, second});
    StartService();

    const Result result = RunIn({"--notify", "2"});
    EXPECT_EQ(result.status, 0) << result.err;
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_GE(calls[0].size(), 5u);
    const std::string& body = calls[0][4];
    EXPECT_TRUE(HoldsNoControlCharacter(body)) << body;
    EXPECT_EQ(body.find("Ann"), std::string::npos) << body;
    EXPECT_NE(body.find("<b>Bo After</b>"), std::string::npos) << body;
}

// The sender, its icon and desktop entry, and a body of markup for a service that reads it: the
// names bold, every text escaped.
TEST_F(NotifyTest, OneNotificationWithSummaryAndLines) {
    StoreLanguage('N');
    m_env["JUBELIO_TODAY"] = "2027-12-14";
    WriteRegister(
        {"Liv <Lie>#16 12 1970#", std::string("Tom & Åse#14 12 1960#"), "Far Away#23 1 1970#"});
    StartService();

    const Result result = RunIn({"--notify", "5"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 8u);
    EXPECT_EQ(calls[0][0], "Jubelio");
    EXPECT_EQ(calls[0][2], "no.jubelio.Jubelio");
    EXPECT_EQ(calls[0][3], "2 fødselsdager nærmer seg");
    EXPECT_EQ(calls[0][4], "<b>Tom &amp; Åse</b> fyller 67 i dag\n"
                           "<b>Liv &lt;Lie&gt;</b> fyller 57 om 2 dager (torsdag 16. desember)");
    EXPECT_EQ(calls[0][6], "desktop-entry=no.jubelio.Jubelio");
}

// People without a year are named without an age, on the day and before it, in both languages.
TEST_F(NotifyTest, PeopleWithoutAYearHaveNoAge) {
    m_env["JUBELIO_TODAY"] = "2027-05-16";
    WriteRegister({"Per Dahl#16 5 #", "Anna Lind#17 5 1990#", "Kari Lie#19 5 #"});
    StartService("body");
    std::size_t call = 0;
    for (const auto& [code, body] : {std::pair{'E', "Per Dahl today\nAnna Lind turns 37 tomorrow\n"
                                                    "Kari Lie in 3 days (Wednesday 19 May)"},
                                     std::pair{'N', "Per Dahl i dag\nAnna Lind fyller 37 i morgen\n"
                                                    "Kari Lie om 3 dager (onsdag 19. mai)"}}) {
        SCOPED_TRACE(code);
        StoreLanguage(code);
        const Result result = RunIn({"--notify", "3"});
        EXPECT_EQ(result.status, 0) << result.err;
        const auto calls = Calls();
        ASSERT_EQ(calls.size(), ++call);
        EXPECT_EQ(calls.back()[4], body);
    }
}

// A service without body markup gets the texts as they are.
TEST_F(NotifyTest, PlainBodyWithoutMarkup) {
    m_env["JUBELIO_TODAY"] = "2027-12-14";
    WriteRegister({"Liv <Lie>#15 12 1970#", "Tom & Ann#14 12 1960#"});
    StartService("body");
    EXPECT_EQ(RunIn({"--notify", "1"}).status, 0);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][3], "2 birthdays coming up");
    EXPECT_EQ(calls[0][4], "Tom & Ann turns 67 today\nLiv <Lie> turns 57 tomorrow");
}

// On 28 February, 29 February and 1 March of a common and a leap year, in both languages.
TEST_F(NotifyTest, AroundTheLeapDay) {
    WriteRegister({"Leap#29 2 1960#", "March#1 3 1990#", "Feb#28 2 2000#"});
    struct Case {
        const char* day;
        const char* summary[2];
        const char* body[2];
    };
    const std::vector<Case> cases = {
        {"2027-02-28",
         {"3 birthdays coming up", "3 fødselsdager nærmer seg"},
         {"Feb turns 27 today\nLeap turns 67 tomorrow\nMarch turns 37 tomorrow",
          "Feb fyller 27 i dag\nLeap fyller 67 i morgen\nMarch fyller 37 i morgen"}},
        {"2027-03-01",
         {"2 birthdays today", "2 fødselsdager i dag"},
         {"March turns 37 today\nLeap turns 67 today",
          "March fyller 37 i dag\nLeap fyller 67 i dag"}},
        {"2028-02-28",
         {"3 birthdays coming up", "3 fødselsdager nærmer seg"},
         {"Feb turns 28 today\nLeap turns 68 tomorrow\nMarch turns 38 in 2 days (Wednesday 1 "
          "March)",
          "Feb fyller 28 i dag\nLeap fyller 68 i morgen\nMarch fyller 38 om 2 dager (onsdag 1. "
          "mars)"}},
        {"2028-02-29",
         {"2 birthdays coming up", "2 fødselsdager nærmer seg"},
         {"Leap turns 68 today\nMarch turns 38 tomorrow",
          "Leap fyller 68 i dag\nMarch fyller 38 i morgen"}},
        {"2028-03-01",
         {"1 birthday today", "1 fødselsdag i dag"},
         {"March turns 38 today", "March fyller 38 i dag"}},
    };
    StartService("body");
    std::size_t call = 0;
    for (const char code : {'E', 'N'}) {
        StoreLanguage(code);
        const int language = code == 'N' ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.day) + " " + code);
            m_env["JUBELIO_TODAY"] = c.day;
            const Result result = RunIn({"--notify", "2"});
            EXPECT_EQ(result.status, 0) << result.err;
            const auto calls = Calls();
            ASSERT_EQ(calls.size(), ++call);
            EXPECT_EQ(calls.back()[3], c.summary[language]);
            EXPECT_EQ(calls.back()[4], c.body[language]);
        }
    }
}

// The eight soonest, each on its day, then one line for the others: with 3, 8 and 500 people, in
// both languages.
TEST_F(NotifyTest, AtMostEightPeopleThenHowManyMore) {
    m_env["JUBELIO_TODAY"] = "2027-12-14";
    const char* when[2][8] = {
        {"today", "tomorrow", "in 2 days (Thursday 16 December)", "in 3 days (Friday 17 December)",
         "in 4 days (Saturday 18 December)", "in 5 days (Sunday 19 December)",
         "in 6 days (Monday 20 December)", "in 7 days (Tuesday 21 December)"},
        {"i dag", "i morgen", "om 2 dager (torsdag 16. desember)",
         "om 3 dager (fredag 17. desember)", "om 4 dager (lørdag 18. desember)",
         "om 5 dager (søndag 19. desember)", "om 6 dager (mandag 20. desember)",
         "om 7 dager (tirsdag 21. desember)"}};
    StartService("body");
    std::size_t call = 0;
    for (const int people : {3, 8, 500}) {
        // Person k has the birthday k days from today; from the ninth on they come later, so
        // that the eight soonest are the first eight.
        std::vector<std::string> records;
        for (int k = 0; k < people; ++k) {
            records.push_back(BirthdayOn("Person " + std::to_string(k), {2027, 12, 14},
                                         k < 8 ? k : 8 + (k - 8) % 300));
        }
        WriteRegister(records);
        for (const char code : {'E', 'N'}) {
            SCOPED_TRACE(std::to_string(people) + " " + code);
            StoreLanguage(code);
            const int language = code == 'N' ? 1 : 0;
            EXPECT_EQ(RunIn({"--notify", "366"}).status, 0);
            const auto calls = Calls();
            ASSERT_EQ(calls.size(), ++call);
            std::string body;
            for (int k = 0; k < std::min(people, 8); ++k) {
                body += (k == 0 ? "" : "\n") + std::string("Person ") + std::to_string(k) +
                        (language == 1 ? " fyller 57 " : " turns 57 ") + when[language][k];
            }
            if (people > 8) {
                body += (language == 1 ? "\nog " : "\nand ") + std::to_string(people - 8) +
                        (language == 1 ? " til" : " more");
            }
            EXPECT_EQ(calls.back()[4], body);
            EXPECT_EQ(calls.back()[3],
                      std::to_string(people) +
                          (language == 1 ? " fødselsdager nærmer seg" : " birthdays coming up"));
        }
    }
}

TEST_F(NotifyTest, NobodyMeansNoNotification) {
    WriteRegister({BornInDays("Far Away", 40)});
    StartService();
    const Result result = RunIn({"--notify"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Calls().empty());
}

TEST_F(NotifyTest, EnglishSummary) {
    WriteRegister({BornInDays("Ada", 0)});
    StartService();
    EXPECT_EQ(RunIn({"--notify", "0"}).status, 0);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][3], "1 birthday today");
}

TEST_F(NotifyTest, NoServiceOrNoBusIsAnError) {
    WriteRegister({BornInDays("Ada", 0)});
    const Result noService = RunIn({"--notify"});
    EXPECT_EQ(noService.status, 1);
    EXPECT_TRUE(noService.err.starts_with("jubelio: no notification service")) << noService.err;
    EXPECT_EQ(std::count(noService.err.begin(), noService.err.end(), '\n'), 1) << noService.err;

    m_env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (m_dir / "no-bus");
    const Result noBus = RunIn({"--notify"});
    EXPECT_EQ(noBus.status, 1);
    EXPECT_TRUE(noBus.err.starts_with("jubelio: no session bus")) << noBus.err;
    EXPECT_EQ(std::count(noBus.err.begin(), noBus.err.end(), '\n'), 1);
}

} // namespace
} // namespace jubelio::cli
