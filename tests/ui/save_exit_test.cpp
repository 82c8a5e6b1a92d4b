// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, undoing all changes and ending the main window, the dirty flag that ties them
// together, and what happens when data.jub cannot be written: the changes are never given up.
#include "main_window_fixture.h"

#include "core/cp1252.h"
#include "platform/system_error_text.h"
#include "ui/file_messages.h"

#include <QtTest/QTest>

#include <csignal>

namespace jubelio::test {

using platform::IDCANCEL;
using platform::IDOK;

// stored is the language setting expected after saving.
struct SaveCase {
    const char* name;
    std::optional<std::string> setting;
    std::string stored;
};

class SaveButton : public MainWindowTest, public ::testing::WithParamInterface<SaveCase> {};

// Save rewrites data.jub even when the register is clean. The records come back in chronological
// order, and the setting is reduced to its code: absent gives "", "Norsk" gives "N", and "n" is
// kept.
TEST_P(SaveButton, WritesTheRegisterAndTheLanguageEvenWithoutChanges) {
    const SaveCase& c = GetParam();
    if (c.setting) {
        SetLanguageSetting(*c.setting);
    }
    // The records are written by hand in a non-chronological order, with "1001:" prefixes and a
    // trailing LF, so the rewrite shows up as a reorder.
    WriteBytes("data.jub", "1001:" + kAnna + "\n1001:" + kCecilie + "\n1001:" + kBob + "\n");
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        d.Click(IDC_SAVE);
        EXPECT_FALSE(w.Dirty());
        d.Escape();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob, kAnna, kCecilie}));
    EXPECT_EQ(LanguageSetting(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Settings, SaveButton,
                         ::testing::Values(SaveCase{"none_stores_empty", std::nullopt, ""},
                                           SaveCase{"long_value_stores_its_code", "Norsk", "N"},
                                           SaveCase{"lower_case_kept", "n", "n"}),
                         CaseName);

// before says whether Bob is added first to make the register dirty. dialogs, which may be empty,
// registers dialog answers before the window runs. act is the event under test, and after is the
// expected flag.
struct DirtyCase {
    const char* name;
    bool before;
    std::function<void(ScriptedRun&)> dialogs;
    std::function<void(DialogDriver&)> act;
    bool after;
};

class DirtyFlag : public MainWindowTest, public ::testing::WithParamInterface<DirtyCase> {};

TEST_P(DirtyFlag, FollowsTheEventsThatChangeOrSaveTheRegister) {
    const DirtyCase& c = GetParam();
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    // An empty std::function tests false, so cases given nullptr register no dialogs.
    if (c.dialogs) {
        c.dialogs(run);
    }
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        if (c.before) {
            AddPeople(run, d, {kBob});
        }
        ASSERT_EQ(w.Dirty(), c.before);
        c.act(d);
        EXPECT_EQ(w.Dirty(), c.after);
        d.Escape();
    });
}

// This builds a dialogs hook that answers the given dialog template with a single click on the
// given button.
auto ClickInDialog(int templateId, int button) {
    return [templateId, button](ScriptedRun& run) {
        run.OnDialog(templateId, [button](DialogDriver& d) { d.Click(button); });
    };
}

// This builds an act that clicks a control in the main window.
auto Click(int id) {
    return [id](DialogDriver& d) { d.Click(id); };
}

// This builds an act that chooses a main-menu command.
auto Menu(int command) {
    return [command](DialogDriver& d) { d.ChooseMenuItem(command); };
}

// Only Save clears the flag and only OK in the language dialog sets it. Undo all keeps it on both
// OK and Cancel, and sorting and reversing never touch it.
INSTANTIATE_TEST_SUITE_P(
    Events, DirtyFlag,
    ::testing::Values(DirtyCase{"save_clears", true, nullptr, Click(IDC_SAVE), false},
                      DirtyCase{"language_ok_sets", false, ClickInDialog(IDD_LANGUAGE, IDOK),
                                Menu(ID_FILE_LANGUAGE), true},
                      DirtyCase{"language_cancel_keeps", false,
                                ClickInDialog(IDD_LANGUAGE, IDCANCEL), Menu(ID_FILE_LANGUAGE),
                                false},
                      DirtyCase{"undo_all_ok_keeps", true, ClickInDialog(IDD_UNDO_ALL, IDOK),
                                Click(IDC_UNDO_ALL), true},
                      DirtyCase{"undo_all_cancel_keeps", true,
                                ClickInDialog(IDD_UNDO_ALL, IDCANCEL), Click(IDC_UNDO_ALL), true},
                      DirtyCase{"exit_answered_no_keeps", true, ClickInDialog(IDD_QUIT, IDCANCEL),
                                Click(IDC_EXIT), true},
                      DirtyCase{"sort_keeps", false, nullptr, Click(IDC_SORT_AGE), false},
                      DirtyCase{"reverse_keeps", false, nullptr, Click(IDC_REVERSE), false}),
    CaseName);

struct ExitCase {
    const char* name;
    bool fromMenu;
    bool norwegian;
    // answer is IDOK for Yes or IDCANCEL for No in the quit dialog.
    int answer;
    bool dirty;
};

class ExitCommand : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

// On Yes the window ends inside the command, so the lambda returns without Escape. On No the
// window stays open and the test closes it with Escape, which saves without asking.
TEST_P(ExitCommand, AsksAndOnYesEndsSavingOnlyUnsavedChanges) {
    const ExitCase& c = GetParam();
    if (c.norwegian) {
        SetLanguageSetting("N");
    }
    ScriptedRun run;
    run.OnDialog(IDD_QUIT, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Jubelio");
        EXPECT_EQ(d.Text(IDC_QUIT_QUESTION),
                  c.norwegian ? "Vil du virkelig slutte?\n\n" : "Dou you really want to quit?\n\n");
        EXPECT_EQ(d.Text(IDOK), c.norwegian ? "&Ja" : "&Yes");
        EXPECT_EQ(d.Text(IDCANCEL), c.norwegian ? "&Nei" : "&No");
        // Yes holds the focus, so pressing Enter in the quit dialog ends the program.
        EXPECT_EQ(d.FocusId(), IDOK);
        d.Click(c.answer);
    });
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        if (c.dirty) {
            AddPeople(run, d, {kAnna});
        }
        if (c.fromMenu) {
            d.ChooseMenuItem(ID_FILE_EXIT);
        } else {
            d.Click(IDC_EXIT);
        }
        if (c.answer == IDCANCEL) {
            EXPECT_EQ(w.Dirty(), c.dirty);
            // No data.jub existed before, and answering No writes nothing yet.
            EXPECT_FALSE(fs::exists("data.jub"));
            // Closed now, the window saves its changes on the way out.
            d.Escape();
        }
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    // The file is written exactly when there were unsaved changes. A clean register ended with Yes
    // leaves no file behind.
    const bool written = c.dirty;
    EXPECT_EQ(fs::exists("data.jub"), written);
    if (written) {
        EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitCommand,
    ::testing::Values(ExitCase{"button_yes_dirty", false, false, IDOK, true},
                      ExitCase{"menu_yes_dirty_norwegian", true, true, IDOK, true},
                      ExitCase{"button_yes_clean_writes_nothing", false, false, IDOK, false},
                      ExitCase{"menu_no", true, false, IDCANCEL, true},
                      ExitCase{"button_no_norwegian", false, true, IDCANCEL, true}),
    CaseName);

struct EndingCase {
    const char* name;
    std::function<void(DialogDriver&)> end;
};

class EndingWithoutQuestion : public MainWindowTest,
                              public ::testing::WithParamInterface<EndingCase> {};

// None of these endings asks the quit question, and each one writes the unsaved people in
// chronological order. With no language set, the stored setting is the empty string, as SaveCase
// "none_stores_empty" also expects.
TEST_P(EndingWithoutQuestion, SavesUnsavedChangesOnTheWayOut) {
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg&, DialogDriver& d) {
        AddPeople(run, d, {kAnna, kBob});
        GetParam().end(d);
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob, kAnna}));
    EXPECT_EQ(LanguageSetting(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingWithoutQuestion,
    ::testing::Values(EndingCase{"escape", [](DialogDriver& d) { d.Escape(); }},
                      EndingCase{"enter_on_the_list",
                                 [](DialogDriver& d) {
                                     // The first line is selected before Enter, so Enter acts on
                                     // the list while it has a selection.
                                     d.ClickItem(IDC_DISPLAY_LIST, 0);
                                     d.Enter();
                                 }},
                      EndingCase{"close_box", [](DialogDriver& d) { d.Close(); }},
                      EndingCase{"termination_signal",
                                 [](DialogDriver& d) {
                                     // raise delivers SIGTERM to this process. qWaitFor keeps the
                                     // event loop running until the window hides, and returns
                                     // false if that does not happen in time.
                                     std::raise(SIGTERM);
                                     EXPECT_TRUE(QTest::qWaitFor(
                                         [&d] { return !d.Dialog().Window()->isVisible(); }));
                                 }}),
    CaseName);

// SIGTERM while the language dialog is open first ends that dialog as if Cancel were clicked, so
// the Norwegian click is lost. The window then ends and saves Anna.
TEST_F(MainWindowTest, TerminationSignalCancelsTheDialogOnTopThenEndsAndSaves) {
    ScriptedRun run;
    run.OnDialog(IDD_LANGUAGE, [](DialogDriver& d) {
        d.Click(IDC_NORWEGIAN);
        std::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Dialog().Window()->isVisible(); }));
    });
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kAnna});
        d.ChooseMenuItem(ID_FILE_LANGUAGE);
        // The language dialog ended as by Cancel, which changes nothing.
        EXPECT_EQ(w.LanguageCode(), '\0');
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna}));
}

struct UndoCase {
    const char* name;
    bool norwegian;
};

class UndoAll : public MainWindowTest, public ::testing::WithParamInterface<UndoCase> {};

// Undo all reloads data.jub and drops the added Bob. The register stays dirty afterwards, so the
// reloaded records are written back on the way out.
TEST_P(UndoAll, BringsBackTheLastSaveAndStaysDirty) {
    const bool norwegian = GetParam().norwegian;
    if (norwegian) {
        SetLanguageSetting("N");
    }
    // The file is written in the order Cecilie, Anna, so the reload's own chronological order
    // shows.
    WriteBytes("data.jub", RegisterText({kCecilie, kAnna}));
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.OnDialog(IDD_UNDO_ALL, [&](DialogDriver& d) {
        // The undo dialog is captioned "Dialog" and its OK is not translated, in both languages.
        EXPECT_EQ(d.Caption(), "Dialog");
        EXPECT_EQ(d.Text(IDOK), "&OK");
        EXPECT_EQ(d.Text(IDCANCEL), norwegian ? "&Avbryt" : "&Cancel");
        EXPECT_EQ(d.Text(IDC_UNDO_HELP), norwegian ? "&Hjelp" : "&Help");
        EXPECT_EQ(d.Text(IDC_UNDO_QUESTION), norwegian
                                                 ? "Angre alt og gå tilbake til siste lagring?"
                                                 : "Undo everything since last save?");
        // The Help button shows a message box owned by the undo dialog before OK is clicked.
        d.Click(IDC_UNDO_HELP);
        d.Click(IDOK);
    });
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kBob});
        d.Click(IDC_SORT_ALPHABETICAL);
        d.Click(IDC_UNDO_ALL);
        // Loaded in chronological order, whatever order is selected.
        EXPECT_EQ(StoredRecords(w), (std::vector<std::string>{kAnna, kCecilie}));
        EXPECT_TRUE(w.Dirty());
        d.Escape();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    const auto& help = run.MessageBoxes()[0];
    EXPECT_EQ(help.caption, "Jubelio");
    EXPECT_EQ(help.ownerTemplate, IDD_UNDO_ALL);
    EXPECT_EQ(help.text,
              norwegian ? "Ved å trykke OK her vil alle endringer siden siste lagring,\neller "
                          "siden programmet ble startet, slettes.\n"
                        : "By pressing the OK button, all changes since last save, or since\nthe "
                          "program was started , will be undone.");
    // Still dirty, so the register went back to the file on the way out.
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna, kCecilie}));
}

INSTANTIATE_TEST_SUITE_P(Languages, UndoAll,
                         ::testing::Values(UndoCase{"english", false}, UndoCase{"norwegian", true}),
                         CaseName);

// Without data.jub, Undo all with OK keeps the added Bob.
TEST_F(MainWindowTest, UndoAllWithoutDataFileChangesNothing) {
    ScriptedRun run;
    run.OnDialog(IDD_UNDO_ALL, [](DialogDriver& d) { d.Click(IDOK); });
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kBob});
        d.Click(IDC_UNDO_ALL);
        EXPECT_EQ(StoredRecords(w), std::vector<std::string>{kBob});
        d.Escape();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
}

// This reuses UndoCase only for its language flag.
class FailedSave : public MainWindowTest, public ::testing::WithParamInterface<UndoCase> {};

// data.jub is a link into a folder that does not exist here, which no save can write, also for
// root, and which reads as no register at all. On closing the register
// goes to the rescue file first, and one message then says why and where.
TEST_P(FailedSave, KeepsTheChangesAndRescuesThemWhenClosing) {
    const bool norwegian = GetParam().norwegian;
    const char language = norwegian ? 'N' : 'E';
    SetLanguageSetting(norwegian ? "N" : "E");
    // This creates a dangling link named data.jub, pointing at a file inside a folder that does
    // not exist.
    fs::create_symlink("missing-folder/data.jub", "data.jub");
    ScriptedRun run;
    // Two boxes are expected: one for the failed Save and one for the failed write on closing.
    for (int i = 0; i < 2; ++i) {
        run.AnswerMessageBox(IDOK);
    }
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kAnna});
        d.Click(IDC_SAVE);
        // A failed save must leave the register dirty, so its changes are not given up.
        EXPECT_TRUE(w.Dirty());
        d.Escape();
    });
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The expected text is built with the same WriteErrorMessage, using the system's text for
    // ENOENT.
    const std::string writeError = WriteErrorMessage(LanguageOfCode(language), "data.jub",
                                                     platform::GetSystemErrorText(ENOENT));
    EXPECT_EQ(boxes[0].text, writeError);
    EXPECT_FALSE(boxes[0].captionGiven);
    // The setting is stored only with a register that was written.
    EXPECT_EQ(LanguageSetting(), norwegian ? "N" : "E");

    // Exactly one rescue file is expected under m_root/data/jubelio, holding the register exactly
    // as RegisterText writes it.
    const fs::path rescueFolder = m_root / "data" / "jubelio";
    std::vector<fs::path> rescued;
    for (const auto& entry : fs::directory_iterator(rescueFolder)) {
        rescued.push_back(entry.path());
    }
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(ReadBytes(rescued[0]), RegisterText({kAnna}));
    // The closing box repeats the write error, adds a blank line and then the rescue notice with
    // the rescue file's full path. Unlike the first box, it is captioned "Jubelio".
    EXPECT_EQ(boxes[1].text,
              writeError + "\n\n" + RescueNotice(LanguageOfCode(language), rescued[0].string()));
    EXPECT_EQ(boxes[1].caption, "Jubelio");
}

INSTANTIATE_TEST_SUITE_P(Languages, FailedSave,
                         ::testing::Values(UndoCase{"english", false}, UndoCase{"norwegian", true}),
                         CaseName);

// Pointing XDG_DATA_HOME at a regular file leaves no place for the rescue folder. The single box
// must then say the changes are lost, with a warning icon.
TEST_F(MainWindowTest, FailedRescueSaysTheChangesAreLost) {
    fs::create_symlink("missing-folder/data.jub", "data.jub");
    WriteBytes(m_root / "not-a-folder", "x");
    setenv("XDG_DATA_HOME", (m_root / "not-a-folder").c_str(), 1);
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg&, DialogDriver& d) {
        AddPeople(run, d, {kAnna});
        d.Escape();
    });
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string writeError =
        WriteErrorMessage(Language::kEnglish, "data.jub", platform::GetSystemErrorText(ENOENT)) +
        "\n\n";
    // The notice is built with an empty argument, so only its leading part is compared exactly.
    // The real box must be longer, because the system's error text follows.
    const std::string lost = writeError + RescueFailedNotice(Language::kEnglish, "");
    EXPECT_TRUE(boxes[0].text.starts_with(lost)) << boxes[0].text;
    EXPECT_GT(boxes[0].text.size(), lost.size()) << "the system's text is missing";
    EXPECT_TRUE(boxes[0].warningIcon);
}

TEST_F(MainWindowTest, FullDiskLeavesTheOldFileWholeAndTheChangesUnsaved) {
    // The 64 KiB tmpfs is the full disk. The test is skipped, with the reason given, when it
    // cannot be mounted.
    TmpfsMount disk(m_root / "disk", "size=64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    // The working directory moves onto the small disk so that the relative data.jub lives there.
    // It is set back to m_work at the end.
    fs::current_path(disk.Path());
    const std::string old = RegisterText({kAnna});
    WriteBytes("data.jub", old);
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        // About 100 KiB of register for a disk of 64 KiB.
        std::vector<std::string> people;
        for (int i = 0; i < 300; ++i) {
            // Each record is about 350 bytes, so 300 of them come to roughly 104,000 bytes, well
            // over 64 KiB.
            people.push_back("Person " + std::to_string(i) + "#1 1 1950#" + std::string(330, 'm'));
        }
        AddPeople(run, d, people);
        d.Click(IDC_SAVE);
        EXPECT_TRUE(w.Dirty());
        // The failed Save gives one box. A second answer is queued before Escape, for the closing
        // write that fails the same way.
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        // Closing fails the same way and rescues the register, which is tested on its own.
        run.AnswerMessageBox(IDOK);
        d.Escape();
    });
    EXPECT_EQ(run.MessageBoxes()[0].text, WriteErrorMessage(Language::kEnglish, "data.jub",
                                                            platform::GetSystemErrorText(ENOSPC)));
    // The old file must be whole, byte for byte, after the failed write.
    EXPECT_EQ(ReadBytes("data.jub"), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(disk.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Only data.jub may remain on the disk: no partial or temporary file is left beside it.
    EXPECT_EQ(names, std::vector<std::string>{"data.jub"});
    fs::current_path(m_work);
}

TEST_F(MainWindowTest, RegisterOnWriteProtectedMediumLoads) {
    TmpfsMount medium(m_root / "medium", "size=64k");
    if (!medium.Mounted()) {
        GTEST_SKIP() << medium.SkipReason();
    }
    WriteBytes(fs::path(medium.Path()) / "data.jub", RegisterText({kAnna}));
    WriteBytes(fs::path(medium.Path()) / "backup.jub", RegisterText({kBob}));
    // The medium is made read-only only after both files are written. On failure, errno's text
    // explains why.
    ASSERT_TRUE(medium.RemountReadOnly()) << std::strerror(errno);
    fs::current_path(medium.Path());
    const std::string backup = (fs::path(medium.Path()) / "backup.jub").string();
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(StoredRecords(w), std::vector<std::string>{kAnna});
        // With true the backup loads without a message, and it merges Bob in before Anna.
        LoadBackup(run, d, backup, true);
        EXPECT_TRUE(run.MessageBoxes().empty());
        EXPECT_EQ(StoredRecords(w), (std::vector<std::string>{kBob, kAnna}));
        // Saving there is refused by the medium and says so.
        d.Click(IDC_SAVE);
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        // Closing is refused the same way and rescues the register, which is tested on its own.
        run.AnswerMessageBox(IDOK);
        d.Escape();
    });
    // The first box names EROFS, the read-only medium, as the reason.
    EXPECT_EQ(run.MessageBoxes()[0].text, WriteErrorMessage(Language::kEnglish, "data.jub",
                                                            platform::GetSystemErrorText(EROFS)));
    fs::current_path(m_work);
}

TEST_F(MainWindowTest, UnreadableBackupIsReportedWithPathAndLeavesTheRegister) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        // With false, loading the missing file fails. It gives one read-error box without a
        // caption and leaves the register as loaded.
        LoadBackup(run, d, "missing.jub", false);
        EXPECT_EQ(StoredRecords(w), std::vector<std::string>{kAnna});
        d.Escape();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text, ReadErrorMessage(Language::kEnglish, "missing.jub",
                                                           platform::GetSystemErrorText(ENOENT)));
    EXPECT_FALSE(run.MessageBoxes()[0].captionGiven);
}

} // namespace jubelio::test
