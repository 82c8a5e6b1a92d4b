// SPDX-License-Identifier: GPL-3.0-or-later
// Saving by replacing: contents, permissions, links, and every failure leaving the old file as
// it was with no temporary file behind.
#include "storage/register_file.h"

#include "storage_test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace jubelio {
namespace {

// Lets GoogleTest print a case by its name.
using test::PrintTo;

using test::Entries;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Names = std::set<std::string>;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : m_old(umask(mask)) {}
    ~UmaskGuard() { umask(m_old); }

private:
    mode_t m_old;
};

TEST(SafeSave, NewFileGetsContentsAndTheUmasksMode) {
    TempDir dir;
    UmaskGuard mask(027);
    const std::string bytes = std::string(3 << 20, 'x') + "end";
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", bytes), 0);
    EXPECT_EQ(ReadBytes(dir / "data.jub"), bytes);
    EXPECT_EQ(ModeOf(dir / "data.jub"), 0640u);
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

TEST(SafeSave, ReplacingKeepsPermissionBits) {
    TempDir dir;
    UmaskGuard mask(022);
    for (mode_t mode : {0600u, 0664u, 0400u}) {
        WriteBytes(dir / "data.jub", "1001:old#1 1 1990#\r\n");
        ASSERT_EQ(chmod((dir / "data.jub").c_str(), mode), 0);
        ASSERT_EQ(SaveFileSafely(dir / "data.jub", "1001:new#2 2 1990#\r\n"), 0);
        EXPECT_EQ(ReadBytes(dir / "data.jub"), "1001:new#2 2 1990#\r\n");
        EXPECT_EQ(ModeOf(dir / "data.jub"), mode);
    }
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

TEST(SafeSave, ReplacingKeepsOwner) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can hand a file to another user to set this up";
    }
    TempDir dir;
    WriteBytes(dir / "data.jub", "old");
    ASSERT_EQ(chown((dir / "data.jub").c_str(), 4321, 4322), 0);
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", "new"), 0);
    struct stat st {};
    ASSERT_EQ(stat((dir / "data.jub").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// data.jub -> ../store/link.jub -> real.jub: both links stay, the real file gets the contents, and
// the temporary file is made beside the real file.
TEST(SafeSave, SymbolicLinksStayLinks) {
    TempDir dir;
    std::filesystem::create_directory(dir / "work");
    std::filesystem::create_directory(dir / "store");
    WriteBytes(dir / "store/real.jub", "old");
    ASSERT_EQ(chmod((dir / "store/real.jub").c_str(), 0600), 0);
    std::filesystem::create_symlink("real.jub", dir / "store/link.jub");
    std::filesystem::create_symlink("../store/link.jub", dir / "work/data.jub");

    ASSERT_EQ(SaveFileSafely(dir / "work/data.jub", "new"), 0);

    EXPECT_TRUE(std::filesystem::is_symlink(dir / "work/data.jub"));
    EXPECT_EQ(std::filesystem::read_symlink(dir / "work/data.jub"), "../store/link.jub");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "store/link.jub"));
    EXPECT_EQ(ReadBytes(dir / "store/real.jub"), "new");
    EXPECT_EQ(ModeOf(dir / "store/real.jub"), 0600u);
    EXPECT_EQ(Entries(dir / "work"), Names{"data.jub"});
    EXPECT_EQ(Entries(dir / "store"), (Names{"link.jub", "real.jub"}));
}

TEST(SafeSave, DanglingLinkGetsItsTargetCreated) {
    TempDir dir;
    std::filesystem::create_symlink("real.jub", dir / "data.jub");
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", "new"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "data.jub"));
    EXPECT_EQ(ReadBytes(dir / "real.jub"), "new");
}

TEST(SafeSave, LinkLoopIsAnError) {
    TempDir dir;
    std::filesystem::create_symlink("b.jub", dir / "a.jub");
    std::filesystem::create_symlink("a.jub", dir / "b.jub");
    EXPECT_EQ(SaveFileSafely(dir / "a.jub", "new"), ELOOP);
    EXPECT_EQ(Entries(dir.Path()), (Names{"a.jub", "b.jub"}));
}

// Replacing a pipe or a device by a plain file would destroy it; it is written instead.
TEST(SafeSave, PipeIsWrittenNotReplaced) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.jub").c_str(), 0600), 0);
    int reader = open((dir / "pipe.jub").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);

    EXPECT_EQ(SaveFileSafely(dir / "pipe.jub", "1001:abc\r\n"), 0);

    char buffer[64] = {};
    ssize_t n = read(reader, buffer, sizeof buffer);
    close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u), "1001:abc\r\n");
    struct stat st {};
    ASSERT_EQ(lstat((dir / "pipe.jub").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Entries(dir.Path()), Names{"pipe.jub"});
}

struct FailureCase {
    const char* name;
    const char* path; // inside the temporary folder, which holds data.jub and the folder sub.jub
    int error;
};

const FailureCase kFailureCases[] = {
    {"MissingFolder", "nowhere/data.jub", ENOENT},
    {"TargetIsFolder", "sub.jub", EISDIR},
    {"TrailingSlash", "data.jub/", EISDIR},
    {"ThroughAFile", "data.jub/x.jub", ENOTDIR},
};

class SaveFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailures, ReturnTheErrorAndChangeNothing) {
    TempDir dir;
    WriteBytes(dir / "data.jub", "1001:old#1 1 1990#\r\n");
    std::filesystem::create_directory(dir / "sub.jub");
    WriteBytes(dir / "sub.jub/inside", "kept");

    EXPECT_EQ(SaveFileSafely(dir / GetParam().path, "1001:new#2 2 1990#\r\n"), GetParam().error);

    EXPECT_EQ(ReadBytes(dir / "data.jub"), "1001:old#1 1 1990#\r\n");
    EXPECT_EQ(ReadBytes(dir / "sub.jub/inside"), "kept");
    EXPECT_EQ(Entries(dir.Path()), (Names{"data.jub", "sub.jub"}));
    EXPECT_EQ(Entries(dir / "sub.jub"), Names{"inside"});
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFailures, testing::ValuesIn(kFailureCases), test::CaseName);

TEST(SafeSave, EmptyPathIsAnError) {
    EXPECT_EQ(SaveFileSafely("", "x"), ENOENT);
}

const std::string kOld = "1001:Anna#7 3 1962##1998 ring\r\n1001:Per#1 1 1990#\r\n";

TEST(SafeSave, DiskFullLeavesOldFileAndNoTemporary) {
    test::TmpfsMount disk("size=64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    const std::string path = disk.Path() + "/data.jub";
    WriteBytes(path, kOld);

    EXPECT_EQ(SaveFileSafely(path, std::string(200 * 1024, 'x')), ENOSPC);

    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(Entries(disk.Path()), Names{"data.jub"});
    // The space of the failed attempt is free again.
    EXPECT_EQ(SaveFileSafely(path, std::string(32 * 1024, 'y')), 0);
}

TEST(SafeSave, WriteProtectedMediumLeavesOldFile) {
    test::TmpfsMount medium("size=64k");
    if (!medium.Mounted()) {
        GTEST_SKIP() << medium.SkipReason();
    }
    const std::string path = medium.Path() + "/data.jub";
    WriteBytes(path, kOld);
    ASSERT_TRUE(medium.RemountReadOnly()) << std::strerror(errno);

    EXPECT_EQ(SaveFileSafely(path, "1001:new#2 2 1990#\r\n"), EROFS);
    EXPECT_EQ(SaveFileSafely(medium.Path() + "/other.jub", "1001:new#2 2 1990#\r\n"), EROFS);

    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(Entries(medium.Path()), Names{"data.jub"});
}

// Saved together, a few files synced each and many with one syncfs, every file as SafeSave leaves
// it: a replaced file keeps its mode, a link stays a link, a file with a second hard link is
// written in place so both names see the new contents, and no temporary file stays. A failure
// names its file and leaves the files after it untouched.
TEST(SafeSaveAll, EveryFileAsSafeSaveLeavesIt) {
    for (const int count : {6, 40}) {
        SCOPED_TRACE(count);
        TempDir dir;
        UmaskGuard mask(022);
        std::vector<FileToSave> files;
        for (int i = 0; i < count; ++i) {
            files.push_back({dir / ("f" + std::to_string(i) + ".ics"), "new " + std::to_string(i)});
        }
        WriteBytes(files[0].path, "old");
        ASSERT_EQ(chmod(files[0].path.c_str(), 0600), 0);
        WriteBytes(files[1].path, "old");
        ASSERT_EQ(link(files[1].path.c_str(), (dir / "hard").c_str()), 0);
        WriteBytes(dir / "real", "old");
        std::filesystem::create_symlink("real", files[2].path);

        const SaveAllResult saved = SafeSaveAll(files, LinkRule::kOwnLinksOnly);
        ASSERT_EQ(saved.failure.error, 0) << std::strerror(saved.failure.error);
        for (const FileToSave& file : files) {
            EXPECT_EQ(ReadBytes(file.path), file.bytes);
        }
        EXPECT_EQ(ModeOf(files[0].path), 0600u);
        EXPECT_EQ(ModeOf(files[3].path), 0644u);
        EXPECT_EQ(ReadBytes(dir / "hard"), "new 1");
        EXPECT_TRUE(std::filesystem::is_symlink(files[2].path));
        EXPECT_EQ(ReadBytes(dir / "real"), "new 2");
        EXPECT_EQ(Entries(dir.Path()).size(), files.size() + 2);

        // The fifth file's folder is missing: the save stops there, and the files after it are
        // untouched.
        files[4].path = dir / "absent/f4.ics";
        for (FileToSave& file : files) {
            file.bytes += " again";
        }
        const SaveAllResult failed = SafeSaveAll(files);
        EXPECT_EQ(failed.failure.error, ENOENT);
        EXPECT_EQ(failed.failedIndex, 4u);
        for (int i = 5; i < count; ++i) {
            EXPECT_EQ(ReadBytes(files[static_cast<std::size_t>(i)].path),
                      "new " + std::to_string(i));
        }
        EXPECT_EQ(Entries(dir.Path()).size(), files.size() + 2);
    }
}

} // namespace
} // namespace jubelio
