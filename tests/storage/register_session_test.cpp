// SPDX-License-Identifier: GPL-3.0-or-later
// The register session: for each state data.jub can be in when a save comes, what the window
// (which asks the user) and the command line (which refuses) are asked, whether data.jub is
// replaced, and what is copied aside or rescued.
#include "storage/register_session.h"

#include "core/register_model.h"
#include "storage_test_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using test::Entries;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kAnna = "1001:Anna#7 3 1962#\r\n";
const std::string kBob = "1001:Bob#14 2 1970#\r\n";
const std::string kStray = "a line of someone else's\r\n";
const std::string kChanged = "1001:Changed#1 1 1950#\r\n";

enum class Start {
    kNoFile,      // a new register
    kRead,        // read as it is
    kUntaken,     // holds a line the register does not keep
    kUnread,      // exists but could not be read (a pipe)
    kChangedSince // another program wrote it after it was read
};

enum class FrontEnd {
    kWindowYes, // the window, the user answers yes
    kWindowNo,  // the window, the user answers no
    kCommandLine,
};

struct Case {
    const char* name;
    Start start;
    FrontEnd frontEnd;
    std::vector<SaveQuestion> asked;
    SaveStep step;
    bool replaced;    // data.jub holds the register afterwards
    bool copiedAside; // the file as it was went to the rescue folder first
};

class RegisterSessionTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }

    // The session after reading data.jub in the start state, and the model it read into.
    void Prepare(Start start) {
        switch (start) {
        case Start::kNoFile:
            break;
        case Start::kRead:
        case Start::kChangedSince:
            WriteBytes(Path(), kAnna);
            break;
        case Start::kUntaken:
            WriteBytes(Path(), kAnna + kStray);
            break;
        case Start::kUnread:
            ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
            break;
        }
        m_loadError = m_session.Load(m_model);
        if (start == Start::kChangedSince) {
            WriteBytes(Path(), kChanged + kAnna);
        }
        m_model.Insert("Bob#14 2 1970#");
    }

    std::string Path() const { return m_dir / "data.jub"; }
    // The register as the model holds it: Bob, added after the load, and Anna when she was read.
    std::string Register() const { return m_model.Count() == 2 ? kBob + kAnna : kBob; }
    std::vector<std::string> Rescued() const {
        const std::string folder = m_dir / "data/jubelio";
        std::vector<std::string> bytes;
        if (std::filesystem::exists(folder)) {
            for (const std::string& name : Entries(folder)) {
                bytes.push_back(ReadBytes(folder + "/" + name));
            }
        }
        return bytes;
    }

    TempDir m_dir;
    RegisterSession m_session{m_dir / "data.jub"};
    RegisterModel m_model{Date{1999, 2, 13}, Language::kEnglish};
    int m_loadError = 0;
};

SaveAnswer Answering(FrontEnd frontEnd, std::vector<SaveQuestion>& asked) {
    return [frontEnd, &asked](SaveQuestion question) {
        asked.push_back(question);
        return frontEnd == FrontEnd::kWindowYes;
    };
}

const Case kCases[] = {
    {"NewRegisterWindow", Start::kNoFile, FrontEnd::kWindowNo, {}, SaveStep::kSaved, true, false},
    {"NewRegisterCommandLine",
     Start::kNoFile,
     FrontEnd::kCommandLine,
     {},
     SaveStep::kSaved,
     true,
     false},
    {"ReadWindow", Start::kRead, FrontEnd::kWindowNo, {}, SaveStep::kSaved, true, false},
    {"ReadCommandLine", Start::kRead, FrontEnd::kCommandLine, {}, SaveStep::kSaved, true, false},
    {"UntakenWindow", Start::kUntaken, FrontEnd::kWindowNo, {}, SaveStep::kSaved, true, true},
    {"UntakenCommandLine",
     Start::kUntaken,
     FrontEnd::kCommandLine,
     {},
     SaveStep::kSaved,
     true,
     true},
    {"UnreadWindowYes",
     Start::kUnread,
     FrontEnd::kWindowYes,
     {SaveQuestion::kReplaceUnread},
     SaveStep::kFailed,
     false,
     false},
    {"UnreadWindowNo",
     Start::kUnread,
     FrontEnd::kWindowNo,
     {SaveQuestion::kReplaceUnread},
     SaveStep::kDeclined,
     false,
     false},
    {"UnreadCommandLine",
     Start::kUnread,
     FrontEnd::kCommandLine,
     {SaveQuestion::kReplaceUnread},
     SaveStep::kDeclined,
     false,
     false},
    {"ChangedWindowYes",
     Start::kChangedSince,
     FrontEnd::kWindowYes,
     {SaveQuestion::kReplaceChanged},
     SaveStep::kSaved,
     true,
     false},
    {"ChangedWindowNo",
     Start::kChangedSince,
     FrontEnd::kWindowNo,
     {SaveQuestion::kReplaceChanged},
     SaveStep::kDeclined,
     false,
     false},
    {"ChangedCommandLine",
     Start::kChangedSince,
     FrontEnd::kCommandLine,
     {SaveQuestion::kReplaceChanged},
     SaveStep::kDeclined,
     false,
     false},
};

TEST_P(RegisterSessionTest, SaveAsksReplacesAndCopiesAside) {
    const Case& c = GetParam();
    Prepare(c.start);
    const std::string before = c.start == Start::kUnread ? "" : ReadBytes(Path());
    std::vector<SaveQuestion> asked;
    const SaveOutcome outcome = m_session.Save(m_model.Lists(), Answering(c.frontEnd, asked), "E");

    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(outcome.step, c.step);
    if (c.start != Start::kUnread) {
        EXPECT_EQ(ReadBytes(Path()), c.replaced ? Register() : before);
    }
    EXPECT_EQ(!outcome.keptOriginal.empty(), c.copiedAside);
    EXPECT_EQ(Rescued(),
              c.copiedAside ? std::vector<std::string>{before} : std::vector<std::string>{});
    // The setting is stored with a saved register, and only then.
    EXPECT_EQ(std::filesystem::exists(m_dir / "config/jubelio.ini"), c.step == SaveStep::kSaved);
}

TEST_P(RegisterSessionTest, ClosingRescuesBeforeAskingAndKeepsNoRescueOfASavedRegister) {
    const Case& c = GetParam();
    Prepare(c.start);
    std::vector<SaveQuestion> asked;
    std::vector<std::string> rescuedWhenAsked;
    const SaveAnswer inner = Answering(c.frontEnd, asked);
    const ClosingOutcome closing = m_session.SaveOnClosing(
        m_model.Lists(),
        [&](SaveQuestion question) {
            rescuedWhenAsked = Rescued();
            return inner(question);
        },
        "E");

    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(closing.save.step, c.step);
    if (!c.asked.empty()) {
        // A logout while the question is shown loses nothing.
        EXPECT_EQ(rescuedWhenAsked, std::vector<std::string>{Register()});
    }
    EXPECT_EQ(closing.rescued(), c.step != SaveStep::kSaved);
    if (closing.rescued()) {
        EXPECT_EQ(ReadBytes(closing.rescue.path), Register());
    }
    // What stays in the rescue folder: the file as it was when copied aside, and the register
    // when it was not saved.
    std::vector<std::string> expected;
    if (c.copiedAside) {
        expected.push_back(ReadBytes(closing.save.keptOriginal));
    }
    if (c.step != SaveStep::kSaved) {
        expected.push_back(Register());
    }
    EXPECT_EQ(Rescued().size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(StartStatesAndFrontEnds, RegisterSessionTest, ::testing::ValuesIn(kCases),
                         test::CaseName);

class RegisterSessionFiles : public RegisterSessionTest {};

TEST_F(RegisterSessionFiles, ABackupOntoDataJubIsTakenAsThisSessionsOwnFile) {
    Prepare(Start::kRead);
    std::vector<SaveQuestion> asked;
    ASSERT_EQ(
        m_session.WriteOther(Path(), m_model.Lists(), true, Answering(FrontEnd::kWindowNo, asked))
            .step,
        SaveStep::kSaved);
    EXPECT_EQ(m_session.Save(m_model.Lists(), Answering(FrontEnd::kWindowNo, asked)).step,
              SaveStep::kSaved);
    EXPECT_TRUE(asked.empty());
}

// The register's encoding: as it was read, Windows-1252 for a new one, and UTF-8 with its mark
// once a name needs it and the front end agrees. A backup follows the register.
struct EncodingCase {
    const char* name;
    std::string file;  // data.jub before; empty: none
    const char* added; // the record added before the save
    FrontEnd frontEnd;
    bool asked;        // whether kSaveAsUtf8 was asked
    std::string saved; // data.jub after; empty: as before
};

const std::string kBom = "\xEF\xBB\xBF";
const std::string kBjornCp = "1001:Bj\xF8rn#1 7 1990#\r\n";
const std::string kBjornUtf8 = "1001:Bjørn#1 7 1990#\r\n";
const std::string kLukasz = "1001:Łukasz#2 8 1991#\r\n";

const EncodingCase kEncodingCases[] = {
    {"NewRegisterStaysWindows1252", "", "Bjørn#1 7 1990#", FrontEnd::kWindowNo, false, kBjornCp},
    {"Windows1252KeptByteForByte", kBjornCp, "Åse#3 3 1950#", FrontEnd::kWindowNo, false,
     "1001:\xC5se#3 3 1950#\r\n" + kBjornCp},
    {"EditorUtf8StaysWithoutMark", kBjornUtf8, "Łukasz#2 8 1991#", FrontEnd::kWindowNo, false,
     kBjornUtf8 + kLukasz},
    {"MarkedUtf8StaysMarked", kBom + kBjornUtf8, "Łukasz#2 8 1991#", FrontEnd::kWindowNo, false,
     kBom + kBjornUtf8 + kLukasz},
    {"WindowYesSavesUtf8WithMark", kBjornCp, "Łukasz#2 8 1991#", FrontEnd::kWindowYes, true,
     kBom + kBjornUtf8 + kLukasz},
    {"WindowNoSavesNothing", kBjornCp, "Łukasz#2 8 1991#", FrontEnd::kWindowNo, true, ""},
    {"CommandLineSavesUtf8WithMark", kBjornCp, "Łukasz#2 8 1991#", FrontEnd::kCommandLine, true,
     kBom + kBjornUtf8 + kLukasz},
    // "Ã©" in Windows-1252 is the UTF-8 of "é": written so, the file would read as UTF-8.
    {"Windows1252ThatWouldReadAsUtf8AsksToo", "1001:Ole#1 1 1990#\r\n", "Ã©ric#2 2 1990#",
     FrontEnd::kWindowYes, true, kBom + "1001:Ole#1 1 1990#\r\n1001:Ã©ric#2 2 1990#\r\n"},
};

class RegisterEncodingTest : public RegisterSessionTest {};

TEST_F(RegisterEncodingTest, IsKeptAsReadAndChangedOnlyWhenAgreed) {
    for (const EncodingCase& c : kEncodingCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path());
        if (!c.file.empty()) {
            WriteBytes(Path(), c.file);
        }
        RegisterSession session(Path());
        RegisterModel model{Date{1999, 2, 13}, Language::kEnglish};
        session.Load(model);
        model.Insert(c.added);
        std::vector<SaveQuestion> asked;
        // The command line says yes to UTF-8 and no to everything else.
        const SaveAnswer answer = [&](SaveQuestion q) {
            asked.push_back(q);
            return c.frontEnd == FrontEnd::kWindowYes ||
                   (c.frontEnd == FrontEnd::kCommandLine && q == SaveQuestion::kSaveAsUtf8);
        };
        const SaveOutcome outcome = session.Save(model.Lists(), answer);
        EXPECT_EQ(asked, c.asked ? std::vector<SaveQuestion>{SaveQuestion::kSaveAsUtf8}
                                 : std::vector<SaveQuestion>{});
        EXPECT_EQ(outcome.nowUtf8, c.asked && c.frontEnd != FrontEnd::kWindowNo);
        EXPECT_EQ(ReadBytes(Path()), c.saved.empty() ? c.file : c.saved);

        // A backup is written in the register's encoding and read back like a register.
        if (outcome.step == SaveStep::kSaved) {
            const std::string backup = m_dir / "backup.jub";
            ASSERT_EQ(session.WriteOther(backup, model.Lists(), false, answer).step,
                      SaveStep::kSaved);
            EXPECT_EQ(ReadBytes(backup), ReadBytes(Path()));
            RegisterModel restored{Date{1999, 2, 13}, Language::kEnglish};
            ASSERT_TRUE(
                session.LoadOther(backup, restored, RegisterModel::LoadMode::kReplace).opened);
            EXPECT_EQ(restored.Lists().RecordsBySlot().size(), model.Count());
        }
    }
}

// Declined, the register waits for the next save; on closing it goes to a rescue file in UTF-8,
// written before the question, that holds every name.
TEST_F(RegisterEncodingTest, ClosingWithoutUtf8RescuesEveryNameInUtf8) {
    WriteBytes(Path(), kBjornCp);
    RegisterSession session(Path());
    RegisterModel model{Date{1999, 2, 13}, Language::kEnglish};
    session.Load(model);
    model.Insert("Łukasz#2 8 1991#");
    std::vector<std::string> rescuedWhenAsked;
    const ClosingOutcome closing = session.SaveOnClosing(
        model.Lists(),
        [&](SaveQuestion) {
            rescuedWhenAsked = Rescued();
            return false;
        },
        std::nullopt);
    EXPECT_EQ(closing.save.step, SaveStep::kDeclined);
    ASSERT_TRUE(closing.rescued());
    EXPECT_EQ(ReadBytes(closing.rescue.path), kBom + kBjornUtf8 + kLukasz);
    EXPECT_EQ(rescuedWhenAsked, std::vector<std::string>{kBom + kBjornUtf8 + kLukasz});
    EXPECT_EQ(ReadBytes(Path()), kBjornCp);
}

TEST_F(RegisterSessionFiles, ABackupElsewhereLeavesDataJubAsRead) {
    Prepare(Start::kRead);
    std::vector<SaveQuestion> asked;
    ASSERT_EQ(m_session
                  .WriteOther(m_dir / "backup.jub", m_model.Lists(), true,
                              Answering(FrontEnd::kWindowNo, asked))
                  .step,
              SaveStep::kSaved);
    WriteBytes(Path(), kChanged);
    EXPECT_EQ(m_session.Save(m_model.Lists(), Answering(FrontEnd::kWindowNo, asked)).step,
              SaveStep::kDeclined);
    EXPECT_EQ(asked, std::vector<SaveQuestion>{SaveQuestion::kReplaceChanged});
}

} // namespace
} // namespace jubelio
