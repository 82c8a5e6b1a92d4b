// SPDX-License-Identifier: GPL-3.0-or-later
// Backup and restore through the real dialogs on the offscreen platform: the two dialogs on
// their own, then the File menu commands of the main window with files on disk.
#include "core/calendar.h"
#include "core/cp1252.h"
#include "core/display_line.h"
#include "core/utf8.h"
#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "platform/system_error_text.h"
#include "platform/testing/scripted_run.h"
#include "platform/working_directory.h"
#include "res/resource_ids.h"
#include "storage/settings_profile.h"
#include "ui/load_backup_dlg.h"
#include "ui/register_dlg.h"
#include "ui/save_backup_dlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using platform::FileChooserMode;
using platform::FileChooserOptions;
using platform::FileFilter;
using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;

namespace fs = std::filesystem;

// The fixed day the fixture puts on the clock; ExpectLists builds the expected display lines
// against the same date, and the chronological orders the tests expect are counted from it.
constexpr Date kToday{2024, 6, 15};

// Each test in a fresh working folder that also holds the settings profile and the stand-in for
// removable media, on a fixed day; the old folder comes back afterwards.
class InTempFolder : public ::testing::Test {
protected:
    // The old working directory is saved before anything changes, so TearDown can go back to it
    // even if a test has moved elsewhere.
    void SetUp() override {
        m_previous = fs::current_path();
        // mkdtemp needs a writable template whose last six characters are X and overwrites them in
        // place, so the pattern is kept in a string and passed through data(); on failure
        // ASSERT_NE ends SetUp before any folder or override is set.
        std::string pattern = (fs::temp_directory_path() / "jubelio-backup-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::current_path(m_folder);
        // Overwrite is 1 so the settings profile lands in this test's folder and not in the user's
        // own configuration.
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        fs::create_directory(m_folder / "media");
        // The empty media subfolder stands in for the roots of removable media; the drive-A test
        // later creates and removes folders under it.
        platform::SetMediaRootsForTesting(std::vector<std::string>{m_folder / "media"});
        // The clock is pinned to noon on kToday, so every date the window computes during a test
        // is measured from that day.
        platform::SystemTime time;
        time.year = kToday.year;
        time.month = kToday.month;
        time.day = kToday.day;
        time.hour = 12;
        platform::SetClockForTesting(time);
    }
    // The folder is left before remove_all, so the process is not left with a working directory
    // that no longer exists; the chooser script and both overrides are cleared first so the next
    // test starts unscripted.
    void TearDown() override {
        platform::SetFileChooserScriptForTesting({});
        platform::SetMediaRootsForTesting(std::nullopt);
        platform::SetClockForTesting(std::nullopt);
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // The temporary folder, which is also the working directory and the home of the settings
    // profile during the test.
    fs::path m_folder;
    // The working directory from before SetUp, restored in TearDown.
    fs::path m_previous;
};

// Dialog tests that need files or folders on disk use the temporary folder; the plain TEST cases
// never touch the disk.
class BackupDialogs : public InTempFolder {};

// What a chooser was asked to show, and the answer it gives.
struct ChooserCall {
    // nullopt makes the chooser report a cancel; a string is handed back as the picked path.
    std::optional<std::string> answer;
    // The options of every chooser call, in the order the calls came.
    std::vector<FileChooserOptions> seen;
};

// The installed script captures call by reference, so call must live until the chooser is no
// longer used; changing call.answer between commands therefore takes effect at the next chooser
// call.
void ScriptChooser(ChooserCall& call) {
    platform::SetFileChooserScriptForTesting(
        [&call](platform::CDialog*, const FileChooserOptions& options) {
            call.seen.push_back(options);
            return call.answer;
        });
}

// Reads whether a check box in the running dialog is ticked.
bool Check(DialogDriver& d, int id) {
    return d.Dialog().GetDlgItem(id).GetCheck();
}

// The texts one language must show in the save dialog, and the filters its chooser must offer.
struct SaveTexts {
    char language;
    std::string caption, prompt, cancel, help, checkBox;
    std::vector<FileFilter> filters;
};

// Each language gets its own run and chooser. The chooser title is expected to be "Save to file"
// in both languages, while the filters and the start of the unusable-name message follow the
// language.
TEST(SaveBackupDlg, OpensTickedWithTheTextsOfItsLanguage) {
    const std::vector<SaveTexts> cases = {
        {'N',
         "Ta sikkerhetskopi",
         "Sett inn en diskett og press OK\n\n\nKopier til filen:\n",
         "&Avbryt:",
         "&Hjelp",
         "&Inkluder minnebok i sikkerhetskopi",
         {{"Jubelio data filer *.jub", "*.jub"}, {"Alle filer *.*", "*.*"}}},
        {'E',
         "Save to backup",
         "Insert diskette in the station and press OK\n\n\nBackup to file:\n",
         "&Cancel:",
         "&Help",
         "&Include memo list in backup",
         {{"Jubelio data files *.jub", "*.jub"}, {"All files *.*", "*.*"}}},
    };
    // A fresh ScriptedRun per case keeps dialog handlers and message-box answers from one language
    // out of the next.
    for (const SaveTexts& c : cases) {
        SCOPED_TRACE(c.language);
        ScriptedRun run;
        ChooserCall chooser; // cancelled: the dialog stays as it was
        ScriptChooser(chooser);
        CSaveBackupDlg dlg(nullptr, LanguageOfCode(c.language), "A:\\data.jub");
        run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.caption);
            EXPECT_EQ(d.Text(IDC_SAVE_BACKUP_PROMPT), c.prompt);
            EXPECT_EQ(d.Text(IDCANCEL), c.cancel);
            EXPECT_EQ(d.Text(IDC_HELP), c.help);
            EXPECT_EQ(d.Text(IDC_INCLUDE_MEMO), c.checkBox);
            EXPECT_EQ(d.Text(IDOK), "OK");
            EXPECT_EQ(d.Text(IDC_BACKUP_PATH), "A:\\data.jub");
            EXPECT_TRUE(Check(d, IDC_INCLUDE_MEMO));
            // Browse with a cancelled chooser, then OK: the chooser is consulted exactly once, and
            // the default path and ticked box come back unchanged.
            d.Click(IDC_BROWSE);
            d.Click(IDOK);
        });
        const std::optional<SaveBackupChoice> choice = dlg.Run();
        ASSERT_TRUE(choice);
        EXPECT_TRUE(choice->includeMemo);
        EXPECT_EQ(choice->path, "A:\\data.jub");
        ASSERT_EQ(chooser.seen.size(), 1u);
        const FileChooserOptions& options = chooser.seen[0];
        EXPECT_EQ(options.mode, FileChooserMode::SaveAs);
        EXPECT_EQ(options.title, "Save to file");
        EXPECT_EQ(options.filters, c.filters);
        EXPECT_EQ(options.defaultExtension, "JUB");
        EXPECT_FALSE(options.mustExist);
        // Only the opening word of the message is checked, which is enough to tell the two
        // languages apart.
        EXPECT_TRUE(options.unusableNameMessage.starts_with(c.language == 'N' ? "Filnavnet"
                                                                              : "This file name"));
    }
}

// Clear then Type replaces the default path. The box is clicked three times (off, on, off), so it
// ends unticked and the result carries includeMemo false.
TEST(SaveBackupDlg, UntickedBoxAndTypedPathAreTheAnswer) {
    ScriptedRun run;
    CSaveBackupDlg dlg(nullptr, Language::kEnglish, "A:\\data.jub");
    run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
        d.Clear(IDC_BACKUP_PATH);
        d.Type(IDC_BACKUP_PATH, "kopi.jub");
        d.Click(IDC_INCLUDE_MEMO);
        EXPECT_FALSE(Check(d, IDC_INCLUDE_MEMO));
        EXPECT_EQ(d.Text(IDC_BACKUP_PATH), "kopi.jub");
        d.Click(IDC_INCLUDE_MEMO);
        d.Click(IDC_INCLUDE_MEMO);
        d.Click(IDOK);
    });
    const std::optional<SaveBackupChoice> choice = dlg.Run();
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->includeMemo);
    EXPECT_EQ(choice->path, "kopi.jub");
}

// The chooser answers with a relative name and no extension; the dialog turns it into a full path
// under the working folder and adds the default extension in upper case, so "elsewhere/kopi"
// becomes <folder>/elsewhere/kopi.JUB.
TEST_F(BackupDialogs, SaveBrowseShowsTheFullPathWithTheDefaultExtension) {
    fs::create_directory("elsewhere");
    ScriptedRun run;
    ChooserCall chooser{"elsewhere/kopi", {}};
    ScriptChooser(chooser);
    CSaveBackupDlg dlg(nullptr, Language::kEnglish, "A:\\data.jub");
    run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
        d.Click(IDC_BROWSE);
        d.Click(IDOK);
    });
    const std::optional<SaveBackupChoice> choice = dlg.Run();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, (m_folder / "elsewhere" / "kopi.JUB").string());
}

// records is the register size handed to the dialog; ticked and enabled are the state its
// add-to-existing box must open in.
struct LoadCase {
    char language;
    std::size_t records;
    bool ticked;
    bool enabled;
    std::string prompt, cancel, help, checkBox, chooserTitle;
};

// The caption is expected in Norwegian in every case, and the OK button reads "&OK" here, unlike
// the save dialog. With records above zero the box opens unticked and enabled and the click ticks
// it; with zero it opens ticked and disabled and ignores the click. Either way the result has
// addToExisting true.
TEST(LoadBackupDlg, OpensWithTheTextsOfItsLanguageAndTheBoxByRegisterSize) {
    const std::vector<LoadCase> cases = {
        {'N', 3, false, true,
         "Sett inn en disketten med sikkerhetskpi og press OK\n\n\nDiskett stasjon:\n",
         "&Avbryt:", "&Hjelp", "&Legg til eksisterende data", "Last sikkerhetskopi fra fil"},
        {'E', 1, false, true,
         "Insert the backup diskette in the station and press OK\n\n\nDisk station:\n",
         "&Cancel:", "&Help", "&Add to existing data", "Load backup file"},
        {'E', 0, true, false,
         "Insert the backup diskette in the station and press OK\n\n\nDisk station:\n",
         "&Cancel:", "&Help", "&Add to existing data", "Load backup file"},
    };
    for (const LoadCase& c : cases) {
        // The trace joins the language code and the record count, for example "E0", so a failure
        // names its case.
        SCOPED_TRACE(::testing::Message() << c.language << c.records);
        ScriptedRun run;
        ChooserCall chooser;
        ScriptChooser(chooser);
        CLoadBackupDlg dlg(nullptr, LanguageOfCode(c.language), "A:\\data.jub", c.records);
        run.OnDialog(IDD_LOAD_BACKUP, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Last sikkerhetskopi");
            EXPECT_EQ(d.Text(IDC_LOAD_BACKUP_PROMPT), c.prompt);
            EXPECT_EQ(d.Text(IDCANCEL), c.cancel);
            EXPECT_EQ(d.Text(IDC_LOAD_BACKUP_HELP), c.help);
            EXPECT_EQ(d.Text(IDC_ADD_TO_EXISTING), c.checkBox);
            EXPECT_EQ(d.Text(IDOK), "&OK");
            EXPECT_EQ(d.Text(IDC_BACKUP_PATH), "A:\\data.jub");
            EXPECT_EQ(Check(d, IDC_ADD_TO_EXISTING), c.ticked);
            EXPECT_EQ(d.IsEnabled(IDC_ADD_TO_EXISTING), c.enabled);
            d.Click(IDC_ADD_TO_EXISTING); // a disabled box takes no click
            d.Click(IDC_BROWSE);
            d.Click(IDOK);
        });
        const std::optional<LoadBackupChoice> choice = dlg.Run();
        ASSERT_TRUE(choice);
        // True in all three cases: the first two were ticked by the click, the third was ticked
        // and could not be unticked.
        EXPECT_TRUE(choice->addToExisting);
        EXPECT_EQ(choice->path, "A:\\data.jub");
        ASSERT_EQ(chooser.seen.size(), 1u);
        const FileChooserOptions& options = chooser.seen[0];
        EXPECT_EQ(options.mode, FileChooserMode::Open);
        EXPECT_EQ(options.title, c.chooserTitle);
        EXPECT_EQ(options.filters.size(), 2u);
        EXPECT_EQ(options.defaultExtension, "JUB");
        EXPECT_TRUE(options.mustExist);
        EXPECT_TRUE(options.unusableNameMessage.starts_with(c.language == 'N' ? "Filnavnet"
                                                                              : "This file name"));
    }
}

// The chosen file must exist, because the load chooser asks for mustExist. Ticking the box before
// Browse shows that picking a file does not reset it, and a name that already ends in .jub gets no
// extension added.
TEST_F(BackupDialogs, LoadBrowseShowsTheChosenFileAndKeepsTheBox) {
    fs::create_directory("elsewhere");
    { std::ofstream("elsewhere/kopi.jub") << "1001:Ola#1 2 1990#\n"; }
    ScriptedRun run;
    ChooserCall chooser{"elsewhere/kopi.jub", {}};
    ScriptChooser(chooser);
    CLoadBackupDlg dlg(nullptr, Language::kEnglish, "A:\\data.jub", 2);
    run.OnDialog(IDD_LOAD_BACKUP, [&](DialogDriver& d) {
        d.Click(IDC_ADD_TO_EXISTING);
        d.Click(IDC_BROWSE);
        EXPECT_EQ(d.Text(IDC_BACKUP_PATH), (m_folder / "elsewhere" / "kopi.jub").string());
        EXPECT_TRUE(Check(d, IDC_ADD_TO_EXISTING));
        d.Click(IDOK);
    });
    const std::optional<LoadBackupChoice> choice = dlg.Run();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->addToExisting);
}

// The help texts are checked by what they must say; the wording of the rest is free.
TEST(BackupHelp, SaveHelpOpensWithTheInsertLineAndEndsOnTheMemoList) {
    // The last words each language's save help must end with.
    const std::vector<std::pair<char, std::string>> ends = {{'N', "minneboken"},
                                                            {'E', "include the memo list"}};
    for (const auto& [language, end] : ends) {
        ScriptedRun run;
        // One queued IDOK answers the help box; Cancel then closes the dialog.
        run.AnswerMessageBox(IDOK);
        CSaveBackupDlg dlg(nullptr, LanguageOfCode(language), "");
        run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
            d.Click(IDC_HELP);
            d.Click(IDCANCEL);
        });
        // Cancel makes Run return an empty optional, which tests as false.
        EXPECT_FALSE(dlg.Run());
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const auto& box = run.MessageBoxes()[0];
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_FALSE(box.warningIcon);
        EXPECT_FALSE(box.yesNo);
        EXPECT_TRUE(box.text.ends_with(end)) << box.text;
        EXPECT_NE(box.text.find("jubelio"), std::string::npos);
        if (language == 'N') {
            EXPECT_NE(box.text.find("diskettstasjon A:"), std::string::npos);
        } else {
            EXPECT_TRUE(box.text.starts_with("Insert an empty diskette in the disk station and "
                                             "press the 'OK' button.\n\n"));
        }
        // Four paragraphs with one empty line between each two.
        std::size_t emptyLines = 0;
        // Counts non-overlapping blank lines by searching again two characters past each hit; a
        // text of four paragraphs, as in "a\n\nb\n\nc\n\nd", gives 3.
        for (std::size_t at = box.text.find("\n\n"); at != std::string::npos;
             at = box.text.find("\n\n", at + 2)) {
            ++emptyLines;
        }
        EXPECT_EQ(emptyLines, 3u);
    }
}

// Four runs: both languages, each with an empty register and one of four records. The text must
// name the add-to-existing box exactly when there are records, since only then can the box be
// changed.
TEST(BackupHelp, RestoreHelpNamesTheBoxOnlyWhenThereIsARegister) {
    for (char language : {'N', 'E'}) {
        for (std::size_t records : {std::size_t{0}, std::size_t{4}}) {
            SCOPED_TRACE(::testing::Message() << language << records);
            ScriptedRun run;
            run.AnswerMessageBox(IDOK);
            CLoadBackupDlg dlg(nullptr, LanguageOfCode(language), "", records);
            run.OnDialog(IDD_LOAD_BACKUP, [&](DialogDriver& d) {
                d.Click(IDC_LOAD_BACKUP_HELP);
                d.Click(IDCANCEL);
            });
            EXPECT_FALSE(dlg.Run());
            ASSERT_EQ(run.MessageBoxes().size(), 1u);
            const std::string& text = run.MessageBoxes()[0].text;
            EXPECT_EQ(run.MessageBoxes()[0].caption, "Jubelio");
            // The sentence that names the data file; it must appear in both languages with its
            // blank line after it.
            const std::string where = language == 'N'
                                          ? std::string("Dataene ligger på en fil med navn "
                                                        "'data.jub'\n\n")
                                          : "The data are located on a file named 'data.jub'\n\n";
            const std::string box =
                language == 'N' ? "'Legg til eksisterende data'" : "'Add to existing data'";
            EXPECT_NE(text.find(where), std::string::npos) << text;
            EXPECT_EQ(text.find(box) != std::string::npos, records > 0) << text;
            // The help ends on a single newline after the last sentence, with no blank line after
            // it.
            EXPECT_TRUE(text.ends_with(".\n") && !text.ends_with("\n\n")) << text;
            if (language == 'E') {
                EXPECT_TRUE(text.starts_with("Insert backup diskette and press OK button\n\n"));
            } else {
                EXPECT_NE(text.find("Lagre"), std::string::npos);
            }
        }
    }
}

// Persons whose chronological order (from 15 June) differs from their alphabetical one.
const std::string kKari = "Kari Lie#20 6 1985#2019 Sykkel#2021 Bok";
const std::string kBjorn = std::string("Bjørn Moe#1 7 1990#");
// Records are name#day month year#, followed by memo entries separated by '#'. From 15 June the
// birthdays fall kKari (20 June), kBjorn (1 July), kPer (10 August), kOla (3 January), while the
// alphabetical order is Bjørn, Kari, Ola, Per.
const std::string kPer = "Per Dahl#10 8 2000#";
const std::string kOla = std::string("Ola Ås#3 1 1970#1999 Skitur på Ålesund");

// The main window over data.jub with the given records and language; the window ends (Escape)
// when the script is done, saving when it is dirty.
class BackupCommands : public InTempFolder {
protected:
    // A register file as older copies of the program wrote it: in Windows-1252.
    void WriteFile(const fs::path& path, const std::vector<std::string>& records) {
        // Binary mode keeps "\r\n" as written; value() throws and ends the test if a record cannot
        // be encoded in Windows-1252.
        std::ofstream file(path, std::ios::binary);
        for (const std::string& record : records) {
            file << "1001:" << Cp1252FromUtf8(record).value() << "\r\n";
        }
    }

    // An ASSERT failure here returns only from this helper, and the test body then goes on to run.
    void StartWith(const std::vector<std::string>& records, char language = 'E') {
        WriteFile(m_folder / "data.jub", records);
        ASSERT_EQ(
            StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", std::string(1, language)), 0);
    }

    // The script runs inside the handler of the main window, and Escape follows it even when an
    // ASSERT in the script returns early. Dialogs the script opens are served by handlers queued
    // on run beforehand; the tests queue several for one dialog id and expect them to be used in
    // the order they were added.
    void RunMain(ScriptedRun& run,
                 const std::function<void(CRegisterDlg&, DialogDriver&)>& script) {
        CRegisterDlg main;
        run.OnDialog(IDD_REGISTER, [&](DialogDriver& d) {
            script(main, d);
            d.Escape();
        });
        main.DoModal();
    }
};

// A missing file gives an empty string, because the failed stream yields no characters.
std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The bytes of a Windows-1252 register of these records.
std::string FileOf(const std::vector<std::string>& records) {
    // Builds the same bytes WriteFile writes, so expected files can be compared byte for byte.
    std::string bytes;
    for (const std::string& record : records) {
        bytes += "1001:" + Cp1252FromUtf8(record).value() + "\r\n";
    }
    return bytes;
}

// The record store list box, read in index order, is the register as the window holds it.
std::vector<std::string> Records(DialogDriver& d) {
    platform::ListBox& store = d.Dialog().GetListBox(IDC_RECORD_STORE);
    std::vector<std::string> records;
    for (int i = 0; i < store.GetCount(); ++i) {
        records.push_back(store.GetText(i));
    }
    return records;
}

// The display list holds each record's line at the record's index.
void ExpectLists(DialogDriver& d, const std::vector<std::string>& records, char language = 'E') {
    // Checks the stored records first, then the display list; the count is ASSERTed so the loop
    // cannot index past either list.
    EXPECT_EQ(Records(d), records);
    platform::ListBox& lines = d.Dialog().GetListBox(IDC_DISPLAY_LIST);
    ASSERT_EQ(lines.GetCount(), static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(lines.GetText(static_cast<int>(i)),
                  MakeDisplayLine(records[i], kToday, LanguageOfCode(language)));
    }
}

// Clearing first stops the default path from staying in front of the typed one.
void TypePath(DialogDriver& d, const std::string& path) {
    d.Clear(IDC_BACKUP_PATH);
    d.Type(IDC_BACKUP_PATH, path);
}

// data.jub starts with the records in the order kOla, kBjorn, kKari and the language N. The
// setting is overwritten with E before the command, so reading N afterwards shows that the backup
// itself wrote the window's language. The backup comes out in chronological order, and without
// memos when the box is unticked.
TEST_F(BackupCommands, SaveWritesFullOrReducedRecordsAndStoresTheLanguage) {
    struct Case {
        bool includeMemo;
        bool dirty;
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {true, false, {kKari, kBjorn, kOla}},
        {false,
         true,
         {"Kari Lie#20 6 1985#", std::string("Bjørn Moe#1 7 1990#"),
          std::string("Ola Ås#3 1 1970#")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeMemo);
        // Each case rewrites data.jub, since the window closed in the case before may already have
        // saved it.
        StartWith({kOla, kBjorn, kKari}, 'N');
        ScriptedRun run;
        run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
            TypePath(d, "kopi.jub");
            if (!c.includeMemo) {
                d.Click(IDC_INCLUDE_MEMO);
            }
            d.Click(IDOK);
        });
        if (c.dirty) {
            // OK without a choice: the register is unsaved, the language as it was.
            run.OnDialog(IDD_LANGUAGE, [](DialogDriver& d) { d.Click(IDOK); });
        }
        // An ASSERT failure inside this script returns only from the lambda, so the window is
        // still closed by the Escape in RunMain.
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            if (c.dirty) {
                d.ChooseMenuItem(ID_FILE_LANGUAGE);
            }
            ASSERT_EQ(main.Dirty(), c.dirty);
            // The backup, not the start-up, is what stores the language.
            ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "E"), 0);
            d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
            EXPECT_EQ(main.Dirty(), c.dirty);
            // Before the window ends, which saves a register that holds changes.
            EXPECT_EQ(ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", ""), "N");
            // The backup leaves data.jub exactly as it was, in its original order, until the
            // window closes.
            EXPECT_EQ(Bytes(m_folder / "data.jub"), FileOf({kOla, kBjorn, kKari}));
        });
        // Without memos each record is cut after its date, so "…#20 6 1985#2019 Sykkel#2021 Bok"
        // is written as "…#20 6 1985#".
        EXPECT_EQ(Bytes(m_folder / "kopi.jub"), FileOf(c.written));
        EXPECT_TRUE(run.MessageBoxes().empty());
    }
}

// The register holds kKari and kPer, and the backup holds kOla, kBjorn and kKari with a different
// memo. Replacing gives the backup alone, sorted as 20 June, 1 July, 3 January. Adding merges in
// kPer (10 August), and the duplicate person keeps the memo list already in the register.
TEST_F(BackupCommands, RestoreReplacesOrAddsInChronologicalOrder) {
    const std::string kariOtherMemo = "Kari Lie#20 6 1985#2023 Konsert";
    struct Case {
        bool add;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        // Replacing: the backup alone, chronological although alphabetical order is selected.
        {false, {kariOtherMemo, kBjorn, kOla}},
        // Adding: Kari is met where she would go and keeps the memo list she had.
        {true, {kKari, kBjorn, kPer, kOla}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        StartWith({kKari, kPer});
        WriteFile(m_folder / "kopi.jub", {kOla, kBjorn, kariOtherMemo});
        ScriptedRun run;
        run.OnDialog(IDD_LOAD_BACKUP, [&](DialogDriver& d) {
            TypePath(d, "kopi.jub");
            if (c.add) {
                d.Click(IDC_ADD_TO_EXISTING);
            }
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            if (!c.add) {
                // With these two records the alphabetical and chronological orders agree, so the
                // check only confirms the store before the restore puts it in chronological order.
                d.Click(IDC_SORT_ALPHABETICAL);
                ASSERT_EQ(Records(d), (std::vector<std::string>{kKari, kPer}));
            }
            d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
            ExpectLists(d, c.after);
            EXPECT_TRUE(main.Dirty());
        });
        // Restored data reach data.jub when the window ends, without Save.
        EXPECT_EQ(Bytes(m_folder / "data.jub"), FileOf(c.after));
    }
}

// With no data.jub the register is empty, so the box is ticked and cannot be changed. The backup,
// written as kOla, kKari, kBjorn, comes back as kKari, kBjorn, kOla.
TEST_F(BackupCommands, RestoreIntoAnEmptyRegisterTakesTheWholeBackup) {
    WriteFile(m_folder / "kopi.jub", {kOla, kKari, kBjorn});
    ScriptedRun run;
    run.OnDialog(IDD_LOAD_BACKUP, [&](DialogDriver& d) {
        EXPECT_TRUE(Check(d, IDC_ADD_TO_EXISTING));
        EXPECT_FALSE(d.IsEnabled(IDC_ADD_TO_EXISTING));
        TypePath(d, "kopi.jub");
        d.Click(IDOK);
    });
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        ExpectLists(d, {kKari, kBjorn, kOla});
        EXPECT_TRUE(main.Dirty());
    });
}

// Every failure is reported as prefix, then the path exactly as typed, then a blank line and the
// system's error text. The empty path and "nowhere/../kopi.jub" show that the path is neither
// filled in nor normalized before it is reported.
TEST_F(BackupCommands, PathsThatCannotBeUsedAreReportedAsTyped) {
    struct Case {
        char language;
        int command;
        std::string path;
        std::string prefix;
        int error;
    };
    const std::vector<Case> cases = {
        {'E', ID_FILE_SAVE_BACKUP, "nowhere/kopi.jub", "Error: Cannot write to ", ENOENT},
        {'N', ID_FILE_SAVE_BACKUP, "", "Feil: kunne ikke skrive til ", ENOENT},
        {'E', ID_FILE_LOAD_BACKUP, "missing.jub", "Error: Cannot read ", ENOENT},
        {'N', ID_FILE_LOAD_BACKUP, "nowhere/../kopi.jub", "Feil: kunne ikke lese fra ", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix + c.path);
        StartWith({kKari, kPer}, c.language);
        ScriptedRun run;
        run.OnDialog(c.command == ID_FILE_SAVE_BACKUP ? IDD_SAVE_BACKUP : IDD_LOAD_BACKUP,
                     [&](DialogDriver& d) {
                         TypePath(d, c.path);
                         d.Click(IDOK);
                     });
        run.AnswerMessageBox(IDOK);
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            // "x" marks the setting, so any write of the language during the command would show up
            // in the check below.
            ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "x"), 0);
            d.Dialog().SendCommand(c.command);
            ExpectLists(d, {kKari, kPer}, c.language);
            // A restore confirmed with OK marks the register changed even when nothing came.
            EXPECT_EQ(main.Dirty(), c.command == ID_FILE_LOAD_BACKUP);
            // A failed write stores no setting (before the window ends, which saves a register
            // that holds changes).
            EXPECT_EQ(ReadProfileValue(SettingsProfilePath(), "MJUB", "LANG", ""), "x");
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const auto& box = run.MessageBoxes()[0];
        // The message box gets no caption of its own and is owned by the main window.
        EXPECT_EQ(box.text, c.prefix + c.path + "\n\n" + platform::GetSystemErrorText(c.error));
        EXPECT_FALSE(box.captionGiven);
        EXPECT_FALSE(box.warningIcon);
        EXPECT_EQ(box.ownerTemplate, IDD_REGISTER);
    }
}

// Both dialogs consult the chooser and are then cancelled: two chooser calls, no message, no file
// written or changed, the working directory unchanged and the register clean.
TEST_F(BackupCommands, CancelChangesNothing) {
    StartWith({kKari, kPer});
    fs::create_directory("elsewhere");
    WriteFile(m_folder / "elsewhere" / "kopi.jub", {kOla});
    ChooserCall chooser{"elsewhere/kopi.jub", {}};
    ScriptChooser(chooser);
    ScriptedRun run;
    for (int id : {IDD_SAVE_BACKUP, IDD_LOAD_BACKUP}) {
        run.OnDialog(id, [](DialogDriver& d) {
            d.Click(IDC_BROWSE);
            d.Click(IDCANCEL);
        });
    }
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        ExpectLists(d, {kKari, kPer});
        EXPECT_FALSE(main.Dirty());
        EXPECT_EQ(fs::current_path(), m_folder);
    });
    EXPECT_EQ(chooser.seen.size(), 2u);
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(Bytes(m_folder / "data.jub"), FileOf({kKari, kPer}));
    EXPECT_EQ(Bytes(m_folder / "elsewhere" / "kopi.jub"), FileOf({kOla}));
    EXPECT_FALSE(fs::exists(m_folder / "elsewhere" / "kopi.JUB"));
}

// The save chooser answers "elsewhere/kopi", which becomes elsewhere/kopi.JUB. The load chooser is
// then pointed at that file, since it must exist. After both commands the working directory is
// back in the test folder, and Save writes data.jub there and not next to the backup.
TEST_F(BackupCommands, AfterBrowsingElsewhereSaveStillWritesTheRegisterWhereItWas) {
    StartWith({kKari, kPer});
    fs::create_directory("elsewhere");
    ChooserCall chooser{"elsewhere/kopi", {}};
    ScriptChooser(chooser);
    ScriptedRun run;
    for (int id : {IDD_SAVE_BACKUP, IDD_LOAD_BACKUP}) {
        run.OnDialog(id, [](DialogDriver& d) {
            d.Click(IDC_BROWSE);
            d.Click(IDOK);
        });
    }
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
        EXPECT_EQ(fs::current_path(), m_folder);
        EXPECT_EQ(Bytes(m_folder / "elsewhere" / "kopi.JUB"), FileOf({kKari, kPer}));
        WriteFile(m_folder / "elsewhere" / "kopi.JUB", {kOla});
        // Changed after the save, so only the load chooser gets the name with the extension.
        chooser.answer = "elsewhere/kopi.JUB";
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        EXPECT_EQ(fs::current_path(), m_folder);
        ExpectLists(d, {kOla});
        d.Click(IDC_SAVE);
        EXPECT_FALSE(main.Dirty());
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(Bytes(m_folder / "data.jub"), FileOf({kOla}));
    EXPECT_FALSE(fs::exists(m_folder / "elsewhere" / "data.jub"));
}

// The default path "A:\\data.jub" is mapped onto a medium under the media root: with stick and usb
// present the test expects stick to get the file and usb to stay empty. Once the root is emptied,
// the third command reports ENOMEDIUM with the path as shown.
TEST_F(BackupCommands, DriveAGoesToTheFirstMediumAndWithoutOneNothingIsWritten) {
    StartWith({kKari, kPer});
    ScriptedRun run;
    // Queued in the order the script sends the commands: save, load, save.
    for (int id : {IDD_SAVE_BACKUP, IDD_LOAD_BACKUP, IDD_SAVE_BACKUP}) {
        run.OnDialog(id, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_BACKUP_PATH), "A:\\data.jub");
            d.Click(IDOK);
        });
    }
    run.AnswerMessageBox(IDOK);
    RunMain(run, [&](CRegisterDlg&, DialogDriver& d) {
        fs::create_directories(m_folder / "media" / "stick");
        fs::create_directories(m_folder / "media" / "usb");
        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
        EXPECT_EQ(Bytes(m_folder / "media" / "stick" / "data.jub"), FileOf({kKari, kPer}));
        EXPECT_FALSE(fs::exists(m_folder / "media" / "usb" / "data.jub"));
        WriteFile(m_folder / "media" / "stick" / "data.jub", {kOla});
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        ExpectLists(d, {kOla});
        fs::remove_all(m_folder / "media");
        fs::create_directory(m_folder / "media");
        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text,
              "Error: Cannot write to A:\\data.jub\n\n" + platform::GetSystemErrorText(ENOMEDIUM));
}

// Started in a folder named in Polish, with backups in a folder named in Greek: every command
// works with a typed path and with the chooser (which gives the file by its full path), the
// working directory comes back each time, and Save still writes data.jub where the program
// started.
TEST_F(BackupCommands, EveryCommandWorksInFoldersNamedInAnyScript) {
    const fs::path home = m_folder / "micha\xC5\x82";
    const fs::path greek = m_folder / "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1";
    fs::create_directory(home);
    fs::create_directory(greek);
    WriteFile(home / "data.jub", {kKari, kPer});
    ASSERT_EQ(StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", "E"), 0);
    // The window starts in home, so data.jub is looked up there; the settings profile stays in the
    // test folder through XDG_CONFIG_HOME.
    fs::current_path(home);
    ChooserCall chooser{(greek / "kopi").string(), {}};
    ScriptChooser(chooser);
    ScriptedRun run;
    // This handler and the next serve the first save and load, which use typed relative paths; the
    // loop below queues the browse handlers for the second pair.
    run.OnDialog(IDD_SAVE_BACKUP, [](DialogDriver& d) {
        TypePath(d, "kopi.jub");
        d.Click(IDOK);
    });
    run.OnDialog(IDD_LOAD_BACKUP, [](DialogDriver& d) {
        TypePath(d, "kopi.jub");
        d.Click(IDOK);
    });
    for (int id : {IDD_SAVE_BACKUP, IDD_LOAD_BACKUP}) {
        run.OnDialog(id, [&greek](DialogDriver& d) {
            d.Click(IDC_BROWSE);
            // The chooser's full path is shown with the default extension added in upper case.
            EXPECT_EQ(d.Text(IDC_BACKUP_PATH), (greek / "kopi.JUB").string());
            d.Click(IDOK);
        });
    }
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
        EXPECT_EQ(fs::current_path(), home);
        // The typed relative name resolves against home, the directory the window started in.
        EXPECT_EQ(Bytes(home / "kopi.jub"), FileOf({kKari, kPer}));
        WriteFile(home / "kopi.jub", {kOla});
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        EXPECT_EQ(fs::current_path(), home);
        ExpectLists(d, {kOla});

        d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
        EXPECT_EQ(fs::current_path(), home);
        EXPECT_EQ(Bytes(greek / "kopi.JUB"), FileOf({kOla}));
        WriteFile(greek / "kopi.JUB", {kBjorn});
        chooser.answer = (greek / "kopi.JUB").string();
        d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
        EXPECT_EQ(fs::current_path(), home);
        ExpectLists(d, {kBjorn});

        d.Click(IDC_SAVE);
        EXPECT_FALSE(main.Dirty());
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    // Only the two browsing commands call the chooser; the typed ones never do.
    EXPECT_EQ(chooser.seen.size(), 2u);
    EXPECT_EQ(Bytes(home / "data.jub"), FileOf({kBjorn}));
    EXPECT_FALSE(fs::exists(greek / "data.jub"));
}

// The window starts in work. The folder is removed while the save dialog is open, after Browse, so
// when the command goes back to its working directory the change fails and the window reports it.
TEST_F(BackupCommands, AWorkingDirectoryThatHasGoneIsReported) {
    fs::create_directory("work");
    fs::create_directory("elsewhere");
    fs::current_path("work");
    ChooserCall chooser{(m_folder / "elsewhere" / "kopi.jub").string(), {}};
    ScriptChooser(chooser);
    ScriptedRun run;
    run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
        d.Click(IDC_BROWSE);
        // fs::remove succeeds because work is empty.
        fs::remove(m_folder / "work");
        d.Click(IDCANCEL);
    });
    run.AnswerMessageBox(IDOK);
    RunMain(run,
            [&](CRegisterDlg&, DialogDriver& d) { d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP); });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    const auto& box = run.MessageBoxes()[0];
    // Only this fixed text is expected, with no path or system error text added.
    EXPECT_EQ(box.text, "Could not change to directory");
    EXPECT_FALSE(box.captionGiven);
    EXPECT_EQ(box.ownerTemplate, IDD_REGISTER);
}

} // namespace
} // namespace jubelio
