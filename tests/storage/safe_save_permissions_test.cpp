// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving where permissions decide, run as an ordinary user: an unreadable file
// says so, a write-protected file is not replaced, a file in a locked folder or with more links
// is written in place, the owner and the extended attributes stay, and the temporary file is
// never more open than the file it replaces.
#include "storage/register_file.h"
#include "storage/sys_calls.h"

#include "storage_test_support.h"
#include "tests/support/unprivileged.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace jubelio {
namespace {

using test::Entries;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Names = std::set<std::string>;

const std::string kOld = "1001:Anna#7 3 1962#\r\n";
const std::string kNew = "1001:Per#1 1 1990#\r\n";

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

// A folder with data.jub in it, both belonging to the user the test body runs as, and a data
// folder of that user's for the copy an in-place save keeps of the old contents.
class RunnerFolder {
public:
    RunnerFolder() : m_dataHome("XDG_DATA_HOME", m_data.Path()) {
        WriteBytes(m_dir / "data.jub", kOld);
        test::GiveToRunner(m_dir.Path());
        test::GiveToRunner(m_dir / "data.jub");
        test::GiveToRunner(m_data.Path());
    }
    std::string operator/(std::string_view name) const { return m_dir / name; }
    const std::string& Path() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    TempDir m_data;
    test::ScopedEnv m_dataHome;
};

struct RefusedCase {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    int error;
};

class RefusedSave : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSave, ReturnsTheErrorAndChangesNothing) {
    const RefusedCase& c = GetParam();
    RunnerFolder dir;
    ASSERT_EQ(chmod((dir / "data.jub").c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), c.folderMode), 0);
    test::RunUnprivileged([&] { EXPECT_EQ(SaveFileSafely(dir / "data.jub", kNew), c.error); });
    ASSERT_EQ(chmod(dir.Path().c_str(), 0700), 0);
    EXPECT_EQ(ReadBytes(dir / "data.jub"), kOld);
    EXPECT_EQ(StatOf(dir / "data.jub").st_mode & 07777, c.fileMode);
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedSave,
                         testing::Values(RefusedCase{"ReadOnlyFile", 0444, 0700, EACCES},
                                         RefusedCase{"NoAccessFile", 0000, 0700, EACCES},
                                         RefusedCase{"ReadOnlyFileAndFolder", 0444, 0500, EACCES}),
                         test::CaseName);

// Another user's file or one without read permission: the read fails and says why.
TEST(SafeSavePermissions, UnreadableFileGivesTheErrorAndNoRecords) {
    RunnerFolder dir;
    ASSERT_EQ(chmod((dir / "data.jub").c_str(), 0000), 0);
    test::RunUnprivileged([&] {
        RegisterFileRead read = ReadRegisterLines(dir / "data.jub");
        EXPECT_FALSE(read.opened);
        EXPECT_EQ(read.error, EACCES);
        EXPECT_TRUE(read.records.empty());
    });
}

// The file may be written although the folder takes no new file: the file itself gets the
// contents, and stays the same file.
TEST(SafeSavePermissions, LockedFolderWritableFileIsWrittenInPlace) {
    RunnerFolder dir;
    WriteBytes(dir / "data.jub", std::string(4096, 'o'));
    const ino_t inode = StatOf(dir / "data.jub").st_ino;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0500), 0);
    test::RunUnprivileged([&] { EXPECT_EQ(SaveFileSafely(dir / "data.jub", kNew), 0); });
    ASSERT_EQ(chmod(dir.Path().c_str(), 0700), 0);
    EXPECT_EQ(ReadBytes(dir / "data.jub"), kNew);
    EXPECT_EQ(StatOf(dir / "data.jub").st_ino, inode);
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

TEST(SafeSavePermissions, HardLinkedFileStaysLinked) {
    RunnerFolder dir;
    ASSERT_EQ(link((dir / "data.jub").c_str(), (dir / "other.jub").c_str()), 0);
    test::RunUnprivileged([&] { EXPECT_EQ(SaveFileSafely(dir / "data.jub", kNew), 0); });
    EXPECT_EQ(ReadBytes(dir / "other.jub"), kNew);
    EXPECT_EQ(StatOf(dir / "data.jub").st_ino, StatOf(dir / "other.jub").st_ino);
    EXPECT_EQ(Entries(dir.Path()), (Names{"data.jub", "other.jub"}));
}

// Someone else's group-writable file: the save may write it but could not give a replacement
// back to its owner, so it writes the file itself and the owner stays.
TEST(SafeSavePermissions, FileOfAnotherOwnerIsWrittenInPlaceAndKeepsItsOwner) {
    if (!test::RunningAsRoot()) {
        GTEST_SKIP() << "only root can give a file to another owner to set this up";
    }
    RunnerFolder dir;
    ASSERT_EQ(chown((dir / "data.jub").c_str(), 4321, test::kNogroup), 0);
    ASSERT_EQ(chmod((dir / "data.jub").c_str(), 0664), 0);
    const ino_t inode = StatOf(dir / "data.jub").st_ino;
    test::RunUnprivileged([&] { EXPECT_EQ(SaveFileSafely(dir / "data.jub", kNew), 0); });
    const struct stat st = StatOf(dir / "data.jub");
    EXPECT_EQ(ReadBytes(dir / "data.jub"), kNew);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

TEST(SafeSavePermissions, ExtendedAttributesAreKept) {
    RunnerFolder dir;
    const std::string value = "kept";
    if (setxattr((dir / "data.jub").c_str(), "user.jubelio.test", value.data(), value.size(), 0) !=
        0) {
        GTEST_SKIP() << "this file system takes no user attributes: " << std::strerror(errno);
    }
    test::RunUnprivileged([&] { EXPECT_EQ(SaveFileSafely(dir / "data.jub", kNew), 0); });
    char buffer[16] = {};
    const ssize_t n =
        getxattr((dir / "data.jub").c_str(), "user.jubelio.test", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u), value);
    EXPECT_EQ(ReadBytes(dir / "data.jub"), kNew);
}

// A link in a sticky world-writable folder (/tmp) that belongs to someone else leads a save
// nowhere, as the kernel's own rule has it: the file it names stays as it was. A link of the
// folder's owner is followed by the register's save, not by the calendar export, which follows
// only the user's own links.
TEST(SafeSavePermissions, LinksOfOthersInAStickyFolderAreNotFollowed) {
    if (!test::RunningAsRoot()) {
        GTEST_SKIP() << "only root can give a link to another user to set this up";
    }
    constexpr uid_t kOther = 4321;
    struct Case {
        const char* name;
        uid_t linkOwner;
        LinkRule rule;
        bool followed;
    };
    for (const Case& c : {
             Case{"another user's link, register", kOther, LinkRule::kKernelRules, false},
             Case{"another user's link, export", kOther, LinkRule::kOwnLinksOnly, false},
             Case{"the folder owner's link, register", 0, LinkRule::kKernelRules, true},
             Case{"the folder owner's link, export", 0, LinkRule::kOwnLinksOnly, false},
             Case{"the user's own link, export", test::kNobody, LinkRule::kOwnLinksOnly, true},
         }) {
        SCOPED_TRACE(c.name);
        RunnerFolder home;
        TempDir shared;
        ASSERT_EQ(chmod(shared.Path().c_str(), 01777), 0);
        // The file the link names: another user's, which the runner may write.
        const std::string victim = home / "victim.ics";
        WriteBytes(victim, kOld);
        ASSERT_EQ(chown(victim.c_str(), kOther, kOther), 0);
        ASSERT_EQ(chmod(victim.c_str(), 0666), 0);
        const std::string link = shared / "birthdays.ics";
        std::filesystem::create_symlink(victim, link);
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

        test::RunUnprivileged([&] {
            const SaveResult result = SafeSave(link, kNew, c.rule);
            EXPECT_EQ(result.error, c.followed ? 0 : EACCES) << std::strerror(result.error);
            EXPECT_EQ(result.linkRefused, !c.followed);
        });
        EXPECT_EQ(ReadBytes(victim), c.followed ? kNew : kOld);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(Entries(shared.Path()), Names{"birthdays.ics"});
    }
}

// What the temporary file is created with: the permission bits of the file it replaces.
mode_t g_createdMode = 0;

int RecordingOpen(const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) {
        g_createdMode = mode;
    }
    return sys::Real().open(path, flags, mode);
}

TEST(SafeSavePermissions, TemporaryFileStartsWithTheFinalMode) {
    TempDir dir;
    WriteBytes(dir / "data.jub", kOld);
    ASSERT_EQ(chmod((dir / "data.jub").c_str(), 0600), 0);
    sys::Calls calls = sys::Real();
    calls.open = RecordingOpen;
    sys::Override override(calls);
    g_createdMode = 0777;
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", kNew), 0);
    EXPECT_EQ(g_createdMode, 0600u);
    EXPECT_EQ(StatOf(dir / "data.jub").st_mode & 07777, 0600u);
}

} // namespace
} // namespace jubelio
