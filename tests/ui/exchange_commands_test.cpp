// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's contacts import and calendar export through the real main window, in both
// languages, with the desktop's file chooser scripted: the people added to the list and unsaved
// until Save, the report, a second import that adds nobody, files that cannot be read or are no
// vCard files; the calendar written as the command line writes it, the people left out, a failed
// write, and a symbolic link of another user that is not followed; and the main window's help on
// the File menu's commands.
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
using platform::IDYES;

// What the chooser was asked to show, and the answer it gives.
struct ChooserCall {
    std::optional<std::string> answer;
    std::vector<FileChooserOptions> seen;
};

struct Texts {
    const char* setting;
    std::string importTitle;
    std::vector<FileFilter> importFilters;
    std::string report;      // of kContacts into a register that holds Anna Lind
    std::string reportAgain; // of the same file once more
    std::string cannotRead;
    std::string notVCard;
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
    "Import contacts (vCard)",
    {{"vCard files *.vcf", "*.vcf"}, {"All files *.*", "*.*"}},
    "Added: 3\nAlready there: 1\nNot added:\n  Olena (line 11): no birthday\n",
    "Added: 0\nAlready there: 4\nNot added:\n  Olena (line 11): no birthday\n",
    "Error: Cannot read ",
    "This file is not a vCard file: ",
    "Export calendar (iCalendar)",
    {{"iCalendar files *.ics", "*.ics"}, {"All files *.*", "*.*"}},
    "Error: Cannot write to ",
    "The calendar was written. These people have no date of birth it can use and are not in it:\n",
    "It is a symbolic link of another user, which is not followed, so that nobody can lead the "
    "export onto a file of theirs.",
    {"\nFile, Find (Ctrl+F) selects the next person whose name holds the text you type, whatever "
     "its case and accents; F3 finds the next one, on from the top after the last. \n",
     "\nFile, Import contacts (vCard) adds the people of a vCard file who have a name and a "
     "birthday, with or without a year, unless they are in the list already, and lists the "
     "others; Save keeps them. \n",
     "\nFile, Export calendar (iCalendar) writes every birthday to a calendar file as a yearly "
     "event. \n"},
};
const Texts kNorwegian = {
    "N",
    "Importer kontakter (vCard)",
    {{"vCard-filer *.vcf", "*.vcf"}, {"Alle filer *.*", "*.*"}},
    "Lagt til: 3\nFantes fra før: 1\nIkke lagt til:\n  Olena (linje 11): uten fødselsdag\n",
    "Lagt til: 0\nFantes fra før: 4\nIkke lagt til:\n  Olena (linje 11): uten fødselsdag\n",
    "Feil: kunne ikke lese fra ",
    "Filen er ikke en vCard-fil: ",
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
     "fødselsdag, med eller uten år, om de ikke alt står i listen, og viser de andre; Lagre tar "
     "vare på dem.",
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
            EXPECT_FALSE(w.Dirty());
            d.Close();
        });
    }

    ChooserCall m_chooser;
};

// Two people to add, one already there (Anna Lind), one without a birthday and one without the
// year of birth.
const std::string kContacts = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Łukasz Wiśniewski\r\n"
                              "BDAY:1985-04-15\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Lind\r\n"
                              "BDAY:1962-03-07\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Olena\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Lise Uten År\r\n"
                              "BDAY:--0412\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Zoë Brown\r\n"
                              "BDAY:19900102\r\nEND:VCARD\r\n";
const std::string kLise = "Lise Uten År#12 4 #"; // a birthday without a year
const std::string kLukasz = "Łukasz Wiśniewski#15 4 1985#";
const std::string kZoe = "Zoë Brown#2 1 1990#";

// The contacts the import rules take are added to the list the window shows, in chronological
// order as it stands, and the register is unsaved until Save; the report lists what was added,
// what was there already and what was refused, with the reason. A second import adds nobody.
TEST_P(ExchangeCommands, ImportAddsThePeopleUnsavedUntilSave) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob}));
    const std::string before = ReadBytes("data.jub");
    const fs::path file = m_root / "phone" / "contacts.vcf";
    fs::create_directory(file.parent_path());
    WriteBytes(file, kContacts);
    m_chooser.answer = file.string();
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDYES); // the save: in UTF-8 from now on, for Łukasz
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        d.ChooseMenuItem(ID_FILE_IMPORT_CONTACTS);
        EXPECT_EQ(fs::current_path(), m_work);
        // On 13 February 1999: Bob tomorrow, Anna in March, Lise and Łukasz in April, Zoë next
        // January.
        const std::vector<std::string> expected = {kBob, kAnna, kLise, kLukasz, kZoe};
        EXPECT_EQ(StoredRecords(w), expected);
        EXPECT_EQ(ShownLines(w), LinesFor(expected, Date{1999, 2, 13}, GetParam()->setting[0]));
        EXPECT_TRUE(w.Dirty());
        EXPECT_EQ(ReadBytes(m_work / "data.jub"), before);

        d.ChooseMenuItem(ID_FILE_IMPORT_CONTACTS);
        EXPECT_EQ(StoredRecords(w), expected);

        d.Click(IDC_SAVE);
        EXPECT_FALSE(w.Dirty());
        d.Close();
    });
    ASSERT_EQ(m_chooser.seen.size(), 2u);
    const FileChooserOptions& options = m_chooser.seen[0];
    EXPECT_EQ(options.mode, FileChooserMode::Open);
    EXPECT_TRUE(options.mustExist);
    EXPECT_EQ(options.title, GetParam()->importTitle);
    EXPECT_EQ(options.filters, GetParam()->importFilters);
    ASSERT_EQ(run.MessageBoxes().size(), 3u);
    EXPECT_EQ(run.MessageBoxes()[0].text, GetParam()->report);
    EXPECT_EQ(run.MessageBoxes()[0].caption, "Jubelio");
    EXPECT_FALSE(run.MessageBoxes()[0].warningIcon);
    EXPECT_EQ(run.MessageBoxes()[1].text, GetParam()->reportAgain);
    EXPECT_EQ(ReadBytes(m_work / "data.jub"),
              "\xEF\xBB\xBF" + RegisterText({kBob, kAnna, kLise, kLukasz, kZoe}));
}

// In another order the list keeps the order its buttons show, new people included.
TEST_P(ExchangeCommands, ImportKeepsTheOrderTheWindowShows) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    WriteBytes(m_root / "contacts.vcf", kContacts);
    m_chooser.answer = (m_root / "contacts.vcf").string();
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDYES); // the save on closing: in UTF-8 from now on, for Łukasz
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        d.Click(IDC_SORT_ALPHABETICAL);
        d.ChooseMenuItem(ID_FILE_IMPORT_CONTACTS);
        // Ł comes right after L.
        const std::vector<std::string> expected = {kAnna, kBob, kCecilie, kLise, kLukasz, kZoe};
        EXPECT_EQ(StoredRecords(w), expected);
        EXPECT_EQ(ShownLines(w), LinesFor(expected, Date{1999, 2, 13}, GetParam()->setting[0]));
        EXPECT_TRUE(w.Dirty());
        d.Close();
    });
}

// A file that cannot be read, or that is no vCard file, is said to be so; the register stays as
// it was.
TEST_P(ExchangeCommands, ImportOfAFileThatIsNoVCardSaysSo) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    WriteBytes(m_root / "contacts.csv", "Name,Birthday\nAnna,1962-03-07\n");
    fs::create_directory(m_root / "folder");
    struct Case {
        fs::path file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {m_root / "contacts.csv", GetParam()->notVCard + (m_root / "contacts.csv").string()},
        {m_root / "folder",
         GetParam()->cannotRead + (m_root / "folder").string() + "\n\n" + std::strerror(EISDIR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_chooser.answer = c.file.string();
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        RunCommand(run, ID_FILE_IMPORT_CONTACTS);
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        EXPECT_EQ(run.MessageBoxes()[0].text, c.message);
    }
}

// Cancel in the chooser changes nothing and says nothing.
TEST_P(ExchangeCommands, ImportCancelledChangesNothing) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    RunCommand(run, ID_FILE_IMPORT_CONTACTS);
    EXPECT_EQ(m_chooser.seen.size(), 1u);
    EXPECT_TRUE(run.MessageBoxes().empty());
}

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
