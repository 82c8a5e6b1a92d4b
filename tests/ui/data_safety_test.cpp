// SPDX-License-Identifier: GPL-3.0-or-later
// The main window never loses a register without saying so: an unreadable data.jub is not
// taken for an empty one, a data.jub changed by someone else is not replaced without a yes,
// lines the window does not keep are copied aside first, a failed save on closing rescues the
// register before it says anything, and the clock fields tick behind a dialog.
#include "main_window_fixture.h"

#include "core/cp1252.h"
#include "platform/system_error_text.h"
#include "storage/sys_calls.h"
#include "ui/file_messages.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace jubelio::test {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Faults for the window's own calls: reads of data.jub fail with EIO; opening data.jub for
// writing fails with EACCES; syncing a folder fails with EIO.
bool g_failRead = false;
bool g_failWriteOpen = false;
bool g_failFolderSync = false;
// Writes at an offset (the writes of an in-place save) of the new register, which holds Cecilie,
// fail with ENOSPC, as on a full disk; the old bytes still go back into their blocks.
bool g_failWriteInPlace = false;
// The descriptor data.jub was last opened with: the settings file is read through the same calls.
int g_dataFd = -1;

ssize_t FailingRead(int fd, void* buffer, size_t size) {
    if (g_failRead && fd == g_dataFd) {
        errno = EIO;
        return -1;
    }
    return sys::Real().read(fd, buffer, size);
}

int FailingOpen(const char* path, int flags, mode_t mode) {
    if (g_failWriteOpen && (flags & O_ACCMODE) != O_RDONLY &&
        std::string_view(path).ends_with("data.jub")) {
        errno = EACCES;
        return -1;
    }
    const int fd = sys::Real().open(path, flags, mode);
    if (std::string_view(path).ends_with("data.jub")) {
        g_dataFd = fd;
    }
    return fd;
}

ssize_t FailingPwrite(int fd, const void* buffer, size_t size, off_t offset) {
    if (g_failWriteInPlace &&
        std::string_view(static_cast<const char*>(buffer), size).find("Cecilie") !=
            std::string_view::npos) {
        errno = ENOSPC;
        return -1;
    }
    return sys::Real().pwrite(fd, buffer, size, offset);
}

int FailingFsync(int fd) {
    struct stat st {};
    if (g_failFolderSync && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return sys::Real().fsync(fd);
}

class DataSafety : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        g_failRead = g_failWriteOpen = g_failFolderSync = g_failWriteInPlace = false;
        g_dataFd = -1;
        m_calls = sys::Real();
        m_calls.read = FailingRead;
        m_calls.open = FailingOpen;
        m_calls.fsync = FailingFsync;
        m_calls.pwrite = FailingPwrite;
        m_override.emplace(m_calls);
    }
    void TearDown() override {
        m_override.reset();
        MainWindowTest::TearDown();
    }
    fs::path RescueFolder() const { return m_root / "data" / "jubelio"; }

    sys::Calls m_calls{};
    std::optional<sys::Override> m_override;
};

struct UnreadCase {
    const char* name;
    bool norwegian;
    bool pipe; // data.jub is a pipe; else reading it fails with EIO
};

class UnreadableAtStartUp : public DataSafety, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadableAtStartUp, IsReportedAndReplacedOnlyAfterAnExplicitYes) {
    const UnreadCase& c = GetParam();
    const char language = c.norwegian ? 'N' : 'E';
    SetLanguageSetting(c.norwegian ? "N" : "E");
    if (c.pipe) {
        ASSERT_EQ(mkfifo("data.jub", 0600), 0);
    } else {
        WriteBytes("data.jub", RegisterText({kAnna, kBob}));
        g_failRead = true;
    }
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDNO);
    run.AnswerMessageBox(IDNO);
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        g_failRead = false;
        EXPECT_TRUE(StoredRecords(w).empty());
        AddPeople(run, d, {kCecilie});
        d.Click(IDC_SAVE);
        EXPECT_TRUE(w.Dirty());
        d.Escape();
    });
    const int error = c.pipe ? EINVAL : EIO;
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, ReadErrorMessage(LanguageOfCode(language), "data.jub",
                                              platform::GetSystemErrorText(error)));
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(boxes[i].text, ReplaceUnreadQuestion(LanguageOfCode(language)));
        EXPECT_TRUE(boxes[i].yesNo);
        EXPECT_TRUE(boxes[i].defaultNo);
    }
    // No on closing: the register went to a rescue file, and the old file is as it was.
    const std::vector<fs::path> rescued = FilesIn(RescueFolder());
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(ReadBytes(rescued[0]), RegisterText({kCecilie}));
    EXPECT_EQ(boxes[3].text, RescueNotice(LanguageOfCode(language), rescued[0].string()));
    if (c.pipe) {
        EXPECT_TRUE(fs::is_fifo("data.jub"));
    } else {
        EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna, kBob}));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableAtStartUp,
                         ::testing::Values(UnreadCase{"io_error", false, false},
                                           UnreadCase{"io_error_norwegian", true, false},
                                           UnreadCase{"pipe", false, true}),
                         CaseName);

TEST_F(DataSafety, UnreadFileIsReplacedAfterYes) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    g_failRead = true;
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDYES);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        g_failRead = false;
        AddPeople(run, d, {kBob});
        d.Click(IDC_SAVE);
        EXPECT_FALSE(w.Dirty());
        // Once replaced, the file is this window's own: the next save asks nothing.
        AddPeople(run, d, {kCecilie});
        d.Click(IDC_SAVE);
        d.Escape();
    });
    EXPECT_EQ(run.MessageBoxes().size(), 2u);
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob, kCecilie}));
}

struct ChangedCase {
    const char* name;
    int answer;
};

class ChangedBehindTheWindow : public DataSafety,
                               public ::testing::WithParamInterface<ChangedCase> {};

// Two windows on one folder: the second saves while the first is open.
TEST_P(ChangedBehindTheWindow, AsksBeforeReplacingAndRescuesOnNo) {
    const int answer = GetParam().answer;
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    CRegisterDlg first;
    CRegisterDlg second;
    RunMainWindow(run, first, [&](CRegisterDlg& w, DialogDriver& d) {
        // The window's own saves are no change by someone else.
        AddPeople(run, d, {kBob});
        d.Click(IDC_SAVE);
        EXPECT_FALSE(w.Dirty());
        RunMainWindow(run, second, [&](CRegisterDlg& other, DialogDriver& otherDriver) {
            EXPECT_EQ(StoredRecords(other), (std::vector<std::string>{kBob, kAnna}));
            AddPeople(run, otherDriver, {kCecilie});
            otherDriver.Click(IDC_SAVE);
            otherDriver.Escape();
        });
        run.AnswerMessageBox(answer);
        AddPeople(run, d, {"Dag#1 1 1980#"});
        d.Click(IDC_SAVE);
        EXPECT_EQ(w.Dirty(), answer == IDNO);
        if (answer == IDNO) {
            EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob, kAnna, kCecilie}));
            run.AnswerMessageBox(IDNO);
            run.AnswerMessageBox(IDOK);
        }
        d.Escape();
    });
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), answer == IDYES ? 1u : 3u);
    EXPECT_EQ(boxes[0].text, ReplaceChangedQuestion(Language::kEnglish));
    EXPECT_TRUE(boxes[0].defaultNo);
    EXPECT_TRUE(boxes[0].warningIcon);
    const std::string mine = RegisterText({kBob, kAnna, "Dag#1 1 1980#"});
    if (answer == IDYES) {
        EXPECT_EQ(ReadBytes("data.jub"), mine);
        return;
    }
    EXPECT_EQ(boxes[1].text, ReplaceChangedQuestion(Language::kEnglish));
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob, kAnna, kCecilie}));
    const std::vector<fs::path> rescued = FilesIn(RescueFolder());
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(ReadBytes(rescued[0]), mine);
    EXPECT_EQ(boxes[2].text, RescueNotice(Language::kEnglish, rescued[0].string()));
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedBehindTheWindow,
                         ::testing::Values(ChangedCase{"yes", IDYES}, ChangedCase{"no", IDNO}),
                         CaseName);

TEST_F(DataSafety, FileWrittenBehindTheWindowsBackIsNoticed) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    run.AnswerMessageBox(IDNO);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        WriteBytes("data.jub", RegisterText({kBob}));
        d.Click(IDC_SAVE);
        // Nothing was changed, so closing writes nothing.
        EXPECT_FALSE(w.Dirty());
        d.Escape();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text, ReplaceChangedQuestion(Language::kEnglish));
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kBob}));
}

struct KeptCase {
    const char* name;
    std::string file;
    std::vector<std::string> loaded;
    bool copied;
};

class LinesNotKept : public DataSafety, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(LinesNotKept, AreCopiedAsideBeforeTheFirstSaveOnly) {
    const KeptCase& c = GetParam();
    WriteBytes("data.jub", c.file);
    ScriptedRun run;
    if (c.copied) {
        run.AnswerMessageBox(IDOK);
    }
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(StoredRecords(w), c.loaded);
        d.Click(IDC_SAVE);
        d.Click(IDC_SAVE);
        d.Escape();
    });
    const std::vector<fs::path> copies = FilesIn(RescueFolder());
    ASSERT_EQ(copies.size(), c.copied ? 1u : 0u);
    ASSERT_EQ(run.MessageBoxes().size(), c.copied ? 1u : 0u);
    if (c.copied) {
        EXPECT_EQ(ReadBytes(copies[0]), c.file);
        EXPECT_EQ(run.MessageBoxes()[0].text,
                  OriginalKeptNotice(Language::kEnglish, copies[0].string()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinesNotKept,
    ::testing::Values(
        KeptCase{"byte_order_mark_first_person_read",
                 "\xEF\xBB\xBF" + RegisterText({kAnna, kBob}),
                 {kBob, kAnna},
                 false},
        KeptCase{
            "line_without_prefix", RegisterText({kAnna}) + "Bob#14 2 1970#\r\n", {kAnna}, true},
        KeptCase{"record_of_two_characters", RegisterText({kAnna, "ab"}), {kAnna, "ab"}, true},
        KeptCase{"same_person_twice", RegisterText({kAnna, kAnna + "#memo"}), {kAnna}, true}),
    CaseName);

TEST_F(DataSafety, RefusedWriteIsReportedWithTheSystemsTextAndChangesNothing) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kBob});
        g_failWriteOpen = true;
        d.Click(IDC_SAVE);
        EXPECT_TRUE(w.Dirty());
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        // Closing is refused the same way and rescues the register, which is tested on its own.
        run.AnswerMessageBox(IDOK);
        d.Escape();
    });
    g_failWriteOpen = false;
    EXPECT_EQ(run.MessageBoxes()[0].text, WriteErrorMessage(Language::kEnglish, "data.jub",
                                                            platform::GetSystemErrorText(EACCES)));
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna}));
}

TEST_F(DataSafety, SaveWhoseFolderCannotBeSyncedIsSaved) {
    g_failFolderSync = true;
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kAnna});
        d.Click(IDC_SAVE);
        EXPECT_FALSE(w.Dirty());
        d.Escape();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna}));
}

class InPlaceFailure : public DataSafety, public ::testing::WithParamInterface<Language> {};

// data.jub with a second hard link is written in place; a full disk in the middle of that write
// leaves the old register whole, the window says where its copy is, and it does not take its
// own failed write for another program's change when it closes.
TEST_P(InPlaceFailure, LosesNothingAndIsNotTakenForAnotherProgramsChange) {
    const Language language = GetParam();
    SetLanguageSetting(language == Language::kNorwegian ? "N" : "E");
    const std::string old = RegisterText({kAnna, kBob});
    WriteBytes("data.jub", old);
    ASSERT_EQ(link("data.jub", "other-name.jub"), 0);
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        AddPeople(run, d, {kCecilie});
        g_failWriteInPlace = true;
        d.Click(IDC_SAVE);
        EXPECT_TRUE(w.Dirty());
        d.Escape();
    });
    EXPECT_EQ(ReadBytes("data.jub"), old);
    // A copy of the old contents for each failed save, and the register rescued on closing.
    std::vector<fs::path> copies;
    std::vector<fs::path> rescued;
    for (const fs::path& file : FilesIn(RescueFolder())) {
        (ReadBytes(file) == old ? copies : rescued).push_back(file);
    }
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(ReadBytes(rescued[0]), RegisterText({kBob, kAnna, kCecilie}));
    std::sort(copies.begin(), copies.end());
    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const std::string full = platform::GetSystemErrorText(ENOSPC);
    const auto reported = [&](const fs::path& copy) {
        return WriteErrorWithOldContents(language, "data.jub", full, copy.string(), true);
    };
    EXPECT_TRUE(boxes[0].text == reported(copies[0]) || boxes[0].text == reported(copies[1]))
        << boxes[0].text;
    // Closing: no question about another program, the same report, and where the register went.
    EXPECT_FALSE(boxes[0].yesNo);
    EXPECT_FALSE(boxes[1].yesNo);
    EXPECT_TRUE(boxes[1].text.ends_with("\n\n" + RescueNotice(language, rescued[0].string())))
        << boxes[1].text;
    EXPECT_TRUE(boxes[1].text.starts_with(WriteErrorMessage(language, "data.jub", full)))
        << boxes[1].text;
}

INSTANTIATE_TEST_SUITE_P(Languages, InPlaceFailure,
                         ::testing::Values(Language::kEnglish, Language::kNorwegian),
                         [](const auto& language) {
                             return language.param == Language::kNorwegian ? "norwegian"
                                                                           : "english";
                         });

TEST_F(DataSafety, ClockFieldsTickBehindADialog) {
    SetClock(1999, 2, 14, 23, 59, 58);
    ScriptedRun run;
    CRegisterDlg dlg;
    run.OnDialog(IDD_ABOUTBOX, [&dlg](DialogDriver& d) {
        SetClock(1999, 2, 14, 23, 59, 59);
        platform::testing::FireTimers();
        EXPECT_EQ(dlg.GetDlgItem(IDC_CLOCK_SECOND).GetWindowText(), "59");
        EXPECT_EQ(dlg.GetDlgItem(IDC_CLOCK_HOUR).GetWindowText(), "23");
        d.Click(IDOK);
    });
    RunMainWindow(run, dlg, [&run](CRegisterDlg&, DialogDriver& d) {
        ShowClockFields(run, d);
        platform::testing::FireTimers();
        EXPECT_EQ(d.Text(IDC_CLOCK_SECOND), "58");
        d.ChooseMenuItem(ID_HELP_ABOUT);
        d.Escape();
    });
}

} // namespace jubelio::test
