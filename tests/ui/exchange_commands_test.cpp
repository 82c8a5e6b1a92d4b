// The File menu's calendar export through the real main window, in both languages, with the
// desktop's file chooser scripted: the file written as the command line writes it, the people
// left out, a failed write, and a symbolic link of another user that is not followed; and the
// main window's help on the File menu's commands.
#include "main_window_fixture.h"

#include "platform/file_chooser.h"
#include "tests/support/unprivileged.h"
#include "ui/help_texts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace jubelio::test {
namespace {

using platform::FileChooserMode;
using platform::FileChooserOptions;
using platform::FileFilter;
using platform::IDOK;

// What the chooser was asked to show, and the answer it gives.
struct ChooserCall {
    std::optional<std::string> answer;
    std::vector<FileChooserOptions> seen;
};

struct Texts {
    const char* setting;
    std::string exportTitle;
    std::vector<FileFilter> exportFilters;
    std::string cannotWrite;
    std::string skipped;
    std::string linkRefused;
    // The main window's help: the paragraphs after its old text, each on one command.
    std::vector<std::string> helpParagraphs;
};

const Texts kEnglish = {
    "E",
    "Export calendar (iCalendar)",
    {{"iCalendar files *.ics", "*.ics"}, {"All files *.*", "*.*"}},
    "Error: Cannot write to ",
    "The calendar was written. These people have no date of birth it can use and are not in it:\n",
    "It is a symbolic link of another user, which is not followed, so that nobody can lead the "
    "export onto a file of theirs.",
    {"\nFile, Find (Ctrl+F) selects the next person whose name holds the text you type, whatever "
     "its case and accents; F3 finds the next one, on from the top after the last. \n",
     "\nFile, Import contacts (vCard) adds the people of a vCard file who have a name and a "
     "birthday with a year, unless they are in the list already, and lists the others; Save "
     "keeps them. \n",
     "\nFile, Export calendar (iCalendar) writes every birthday to a calendar file as a yearly "
     "event. \n"},
};
const Texts kNorwegian = {
    "N",
    "Eksporter kalender (iCalendar)",
    {{"iCalendar-filer *.ics", "*.ics"}, {"Alle filer *.*", "*.*"}},
    "Feil: kunne ikke skrive til ",
    "Kalenderen er skrevet. Disse personene har ingen fødselsdato den kan bruke, og er ikke med i "
    "den:\n",
    "Den er en symbolsk lenke som tilhører en annen bruker. Den følges ikke, så ingen kan lede "
    "eksporten over i en fil som er deres.",
    {"\n\nFil, Søk (Ctrl+F) velger neste person med et navn som inneholder teksten du skriver, "
     "uansett store og små bokstaver og aksenter; F3 finner den neste, og etter den siste går "
     "søket videre fra toppen.",
     "\n\nFil, Importer kontakter (vCard) legger til personene i en vCard-fil som har navn og "
     "fødselsdag med år, om de ikke alt står i listen, og viser de andre; Lagre tar vare på dem.",
     "\n\nFil, Eksporter kalender (iCalendar) skriver alle fødselsdagene til en kalenderfil som "
     "årlige hendelser."},
};

class ExchangeCommands : public MainWindowTest, public ::testing::WithParamInterface<const Texts*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetLanguageSetting(GetParam()->setting);
        platform::SetFileChooserScriptForTesting(
            [this](platform::CDialog*, const FileChooserOptions& options) {
                m_chooser.seen.push_back(options);
                return m_chooser.answer;
            });
    }
    void TearDown() override {
        platform::SetFileChooserScriptForTesting({});
        MainWindowTest::TearDown();
    }

    // Runs the window, chooses the menu item and closes the window again; the working directory
    // must be where it was.
    void RunCommand(ScriptedRun& run, int command) {
        CRegisterDlg dlg;
        RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
            d.ChooseMenuItem(command);
            EXPECT_EQ(fs::current_path(), m_work);
            EXPECT_EQ(w.Dirty(), 0);
            d.Close();
        });
    }

    ChooserCall m_chooser;
};

// The calendar the command line writes, of the register the window holds, to the file chosen;
// a name typed without an extension gets .ics. The chooser asks in the window's language.
TEST_P(ExchangeCommands, ExportWritesTheCalendarToTheFileChosen) {
    fs::create_directory(m_root / "calendars");
    WriteBytes("data.jub", RegisterText({kAnna, kBob}));
    m_chooser.answer = (m_root / "calendars" / "birthdays").string();
    ScriptedRun run;
    RunCommand(run, ID_FILE_EXPORT_CALENDAR);

    EXPECT_TRUE(run.MessageBoxes().empty());
    ASSERT_EQ(m_chooser.seen.size(), 1u);
    const FileChooserOptions& options = m_chooser.seen[0];
    EXPECT_EQ(options.mode, FileChooserMode::SaveAs);
    EXPECT_EQ(options.title, GetParam()->exportTitle);
    EXPECT_EQ(options.filters, GetParam()->exportFilters);
    EXPECT_EQ(options.defaultExtension, "ics");
    const std::string calendar = ReadBytes(m_root / "calendars" / "birthdays.ics");
    EXPECT_TRUE(calendar.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(calendar.ends_with("END:VCALENDAR\r\n"));
    for (const char* summary : {"\r\nSUMMARY:Anna Lind\r\n", "\r\nSUMMARY:Bob\r\n"}) {
        EXPECT_NE(calendar.find(summary), std::string::npos) << summary;
    }
    // Without the memo lists, as the command line without --with-memo.
    EXPECT_EQ(calendar.find("DESCRIPTION"), std::string::npos);
}

// Cancel in the chooser writes nothing and says nothing.
TEST_P(ExchangeCommands, ExportCancelledWritesNothing) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    RunCommand(run, ID_FILE_EXPORT_CALENDAR);
    EXPECT_EQ(m_chooser.seen.size(), 1u);
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_work), fs::directory_iterator()), 1);
}

// The people without a date the calendar can use are named once the calendar is written.
TEST_P(ExchangeCommands, ExportNamesThePeopleLeftOut) {
    WriteBytes("data.jub", RegisterText({kAnna, "Bad date#31 4 1970#", "No date##"}));
    m_chooser.answer = (m_work / "b.ics").string();
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    RunCommand(run, ID_FILE_EXPORT_CALENDAR);
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    const auto& box = run.MessageBoxes()[0];
    EXPECT_EQ(box.text, GetParam()->skipped + "\nBad date\nNo date");
    EXPECT_EQ(box.caption, "Jubelio");
    const std::string calendar = ReadBytes(m_work / "b.ics");
    EXPECT_NE(calendar.find("SUMMARY:Anna Lind"), std::string::npos);
    EXPECT_EQ(calendar.find("Bad date"), std::string::npos);
}

// A file that cannot be written is named with the system's reason.
TEST_P(ExchangeCommands, ExportThatCannotBeWrittenSaysWhy) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    const std::string path = (m_root / "gone" / "b.ics").string();
    m_chooser.answer = path;
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    RunCommand(run, ID_FILE_EXPORT_CALENDAR);
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text,
              GetParam()->cannotWrite + path + "\n\n" + std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(path));
}

// As the command line's export: a link of another user is not followed, so that nobody can lead
// the export onto a file of theirs.
TEST_P(ExchangeCommands, ExportFollowsNoLinkOfAnotherUser) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root can give a link to another user to set this up";
    }
    WriteBytes("data.jub", RegisterText({kAnna}));
    const fs::path theirs = m_root / "theirs.ics";
    WriteBytes(theirs, "their calendar");
    const fs::path link = m_work / "birthdays.ics";
    fs::create_symlink(theirs, link);
    constexpr uid_t kOther = 4321;
    ASSERT_EQ(lchown(link.c_str(), kOther, kOther), 0);
    m_chooser.answer = link.string();
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    RunCommand(run, ID_FILE_EXPORT_CALENDAR);
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text,
              GetParam()->cannotWrite + link.string() + "\n\n" + GetParam()->linkRefused);
    EXPECT_EQ(ReadBytes(theirs), "their calendar");
    EXPECT_TRUE(fs::is_symlink(link));
}

// The Help button's message goes on after the main window's text with a paragraph on each of
// Find, the import and the export, in the window's language.
TEST_P(ExchangeCommands, TheMainWindowsHelpHasAParagraphOnEachCommand) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg&, DialogDriver& d) {
        d.Click(IDC_HELP);
        d.Close();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    std::string expected = MainWindowHelpText(LanguageOfCode(GetParam()->setting[0]), true);
    for (const std::string& paragraph : GetParam()->helpParagraphs) {
        expected += paragraph;
    }
    EXPECT_EQ(run.MessageBoxes()[0].text, expected);
    EXPECT_LT(expected.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ExchangeCommands, ::testing::Values(&kEnglish, &kNorwegian),
                         [](const auto& param) { return std::string(param.param->setting); });

} // namespace
} // namespace jubelio::test
