// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers: what the real chooser is given, what a choice turns into (full path,
// default extension, working directory), and the test script that stands in for the user.
#include "platform/file_chooser.h"
#include "platform/file_name.h"
#include "platform/testing/scripted_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace jubelio::platform {
namespace {

namespace fs = std::filesystem;

FileChooserOptions BackupOptions(FileChooserMode mode) {
    FileChooserOptions options;
    options.mode = mode;
    options.title =
        mode == FileChooserMode::SaveAs ? "Save to file" : "Last sikkerhetskopi fra fil";
    options.filters = {{"Jubelio data filer *.jub", "*.jub"}, {"Alle filer *.*", "*.*"}};
    options.defaultExtension = "JUB";
    options.mustExist = mode == FileChooserMode::Open;
    return options;
}

class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        m_dir = fs::path(m_temp.path().toStdString());
        m_start = fs::current_path();
    }
    void TearDown() override {
        SetFileChooserScriptForTesting({});
        fs::current_path(m_start);
    }

    QTemporaryDir m_temp;
    fs::path m_dir;
    fs::path m_start;
};

TEST_F(FileChooserTest, AChoiceGivesTheFullPathAndMovesTheWorkingDirectory) {
    fs::create_directories(m_dir / "sub" / "v1.2");
    struct Case {
        std::string answer;   // file-system bytes, as the chooser gives them
        std::string expected; // below m_dir
    };
    const std::string dir = m_dir.string();
    const Case cases[] = {
        {"backup", "backup.JUB"},
        {"backup.jub", "backup.jub"},
        {"notes.txt", "notes.txt"},
        {"sub/v1.2/data", "sub/v1.2/data.JUB"},
        {dir + "/sub/copy", "sub/copy.JUB"},
        {"Fødsel", "Fødsel.JUB"},
        {"Łódź", "Łódź.JUB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fs::current_path(m_dir);
        SetFileChooserScriptForTesting(
            [&c](CDialog*, const FileChooserOptions&) { return std::optional(c.answer); });
        const std::string expected = dir + "/" + c.expected;
        EXPECT_EQ(ChooseFile(nullptr, BackupOptions(FileChooserMode::SaveAs)), expected);
        EXPECT_EQ(fs::current_path(), fs::path(expected).parent_path());
    }
}

// In a folder whose name is not UTF-8 (bytes of an older single-byte locale), the file is named
// from that folder, which becomes the working directory; a name that is not UTF-8 is refused and
// asked again.
TEST_F(FileChooserTest, InAFolderWhoseNameIsNotUtf8TheNameAloneLeadsToTheFile) {
    const fs::path latin1 = m_dir / "\xC5se";
    fs::create_directory(latin1);
    fs::current_path(m_dir);
    testing::ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    std::vector<std::string> answers = {(latin1 / "\xD8l").string(), (latin1 / "kopi").string(),
                                        (latin1 / "A:x").string()};
    std::size_t asked = 0;
    SetFileChooserScriptForTesting(
        [&](CDialog*, const FileChooserOptions&) { return std::optional(answers.at(asked++)); });
    const FileChooserOptions options = BackupOptions(FileChooserMode::SaveAs);
    EXPECT_EQ(ChooseFile(nullptr, options), "kopi.JUB");
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(fs::current_path(), latin1);
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text, options.unusableNameMessage);
    EXPECT_EQ(run.MessageBoxes()[0].caption, "");
    EXPECT_TRUE(run.MessageBoxes()[0].warningIcon);
    EXPECT_FALSE(run.MessageBoxes()[0].yesNo);

    // A name that reads like a drive letter stays a file of this folder.
    fs::current_path(m_dir);
    EXPECT_EQ(ChooseFile(nullptr, options), "./A:x.JUB");
    EXPECT_EQ(fs::current_path(), latin1);
}

TEST_F(FileChooserTest, CancelChangesNothing) {
    fs::current_path(m_dir);
    bool asked = false;
    SetFileChooserScriptForTesting([&asked](CDialog*, const FileChooserOptions& options) {
        asked = true;
        EXPECT_EQ(options.title, "Load backup file");
        return std::optional<std::string>();
    });
    FileChooserOptions options = BackupOptions(FileChooserMode::Open);
    options.title = "Load backup file";
    EXPECT_EQ(ChooseFile(nullptr, options), std::nullopt);
    EXPECT_TRUE(asked);
    EXPECT_EQ(fs::current_path(), m_dir);
}

// Types a name into the chooser's file name field and presses its Save or Open button.
void Choose(QFileDialog& chooser, const fs::path& file) {
    auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file.string()));
    static_cast<QDialog&>(chooser).accept();
}

// Plays the user of the real chooser: each time a chooser is open, the next step runs on it.
// A Qt message box that appears meanwhile is recorded and closed; a chooser still open after
// some seconds is cancelled, so that a fault fails the test instead of hanging it.
class RealChooser {
public:
    explicit RealChooser(std::vector<std::function<void(QFileDialog&)>> steps)
        : m_steps(steps.begin(), steps.end()) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start(10);
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the chooser was still open";
            if (QWidget* open = QApplication::activeModalWidget()) {
                open->close();
            }
        });
        m_watchdog.start(10000);
    }
    ~RealChooser() { EXPECT_TRUE(m_steps.empty()) << "the chooser opened too seldom"; }

    const QStringList& MessageBoxes() const { return m_messages; }

private:
    void Poll() {
        QWidget* front = QApplication::activeModalWidget();

        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            m_messages << box->text();
            box->reject();
        } else if (auto* chooser = qobject_cast<QFileDialog*>(front);
                   chooser != nullptr && !m_stepRunning && !m_steps.empty()) {
            // The step runs from a timer of its own: a message box it opens runs a loop in
            // which this polling timer must go on firing.
            m_stepRunning = true;
            QTimer::singleShot(0, chooser, [this, chooser, step = m_steps.front()] {
                step(*chooser);
                m_stepRunning = false;
            });
            m_steps.pop_front();
        }
    }

    std::deque<std::function<void(QFileDialog&)>> m_steps;
    bool m_stepRunning = false;
    QTimer m_poll;
    QTimer m_watchdog;
    QStringList m_messages;
};

TEST_F(FileChooserTest, SaveAsAddsTheExtensionAndDoesNotAskBeforeReplacing) {
    std::ofstream(m_dir / "backup.JUB") << "old";
    RealChooser user({[this](QFileDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Save to file");
        EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(chooser.nameFilters(),
                  QStringList({"Jubelio data filer *.jub (*.jub)", "Alle filer *.* (*)"}));
        EXPECT_EQ(chooser.selectedNameFilter(), "Jubelio data filer *.jub (*.jub)");
        Choose(chooser, m_dir / "backup");
    }});
    const std::optional<std::string> chosen =
        ChooseFile(nullptr, BackupOptions(FileChooserMode::SaveAs));
    EXPECT_EQ(chosen, (m_dir / "backup.JUB").string());
    EXPECT_TRUE(user.MessageBoxes().isEmpty()) << user.MessageBoxes().join("|").toStdString();
    EXPECT_EQ(fs::current_path(), m_dir);
}

TEST_F(FileChooserTest, OpenTakesOnlyAnExistingFile) {
    std::ofstream(m_dir / "old.jub") << "1001:x#1 1 2000#\n";
    RealChooser user({[this](QFileDialog& chooser) {
        EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptOpen);
        Choose(chooser, m_dir / "missing.jub");
        EXPECT_TRUE(chooser.isVisible()) << "a missing file was accepted";
        Choose(chooser, m_dir / "old.jub");
    }});
    const std::optional<std::string> chosen =
        ChooseFile(nullptr, BackupOptions(FileChooserMode::Open));
    EXPECT_EQ(chosen, (m_dir / "old.jub").string());
    EXPECT_EQ(user.MessageBoxes().size(), 1);
}

TEST_F(FileChooserTest, TheRealChooserTakesNamesAndFoldersInAnyScript) {
    const fs::path polish = m_dir / "michał";
    fs::create_directory(polish);
    RealChooser user({[this](QFileDialog& chooser) { Choose(chooser, m_dir / "Ωμέγα"); },
                      [&polish](QFileDialog& chooser) { Choose(chooser, polish / "kopi"); }});
    const FileChooserOptions options = BackupOptions(FileChooserMode::SaveAs);
    EXPECT_EQ(ChooseFile(nullptr, options), (m_dir / "Ωμέγα.JUB").string());
    EXPECT_EQ(fs::current_path(), m_dir);
    EXPECT_EQ(ChooseFile(nullptr, options), (polish / "kopi.JUB").string());
    EXPECT_TRUE(user.MessageBoxes().isEmpty()) << user.MessageBoxes().join("|").toStdString();
    EXPECT_EQ(fs::current_path(), polish);
}

} // namespace
} // namespace jubelio::platform
