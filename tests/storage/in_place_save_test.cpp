// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file in place (its folder takes no new file, or it has a second hard link): the old
// contents are copied to the rescue folder before the first byte and the new size is reserved,
// so that a full disk or a failing call at any step leaves the old bytes in the file or in that
// copy, and the caller learns which and where. Run as the test's user through a hard link and as
// an ordinary user through a locked folder; on a real small disk and through the system calls.
#include "storage/file_state.h"
#include "storage/register_file.h"
#include "storage/sys_calls.h"

#include "storage_test_support.h"
#include "tests/support/unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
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

// A register of about `bytes` bytes, one person a line.
std::string Register(std::string_view name, std::size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        text += "1001:" + std::string(name) + " " + std::to_string(i) + "#" +
                std::to_string(i % 28 + 1) + " " + std::to_string(i % 12 + 1) + " 1970#\r\n";
    }
    return text;
}

// The two ways a save comes to write in place.
enum class Way { kHardLink, kLockedFolder };

const char* NameOf(Way way) {
    return way == Way::kHardLink ? "second hard link" : "locked folder, as an ordinary user";
}

// reg/data.jub in `base` with `old` in it, written in place the given way, and the data folder
// `dataHome` for the rescue copy; both belong to the user the body runs as. The locked folder
// opens again when the test is done with it.
class InPlaceRegister {
public:
    InPlaceRegister(const std::string& base, Way way, const std::string& old,
                    const std::string& dataHome)
        : m_folder(base + "/reg"), m_way(way), m_dataHome("XDG_DATA_HOME", dataHome) {
        std::filesystem::create_directories(m_folder);
        std::filesystem::create_directories(dataHome);
        WriteBytes(Path(), old);
        for (const std::string& path : {m_folder, Path(), dataHome}) {
            test::GiveToRunner(path);
        }
        if (way == Way::kHardLink) {
            EXPECT_EQ(link(Path().c_str(), (m_folder + "/other.jub").c_str()), 0);
        } else {
            EXPECT_EQ(chmod(m_folder.c_str(), 0500), 0);
        }
    }
    ~InPlaceRegister() { chmod(m_folder.c_str(), 0700); }
    InPlaceRegister(const InPlaceRegister&) = delete;
    InPlaceRegister& operator=(const InPlaceRegister&) = delete;

    std::string Path() const { return m_folder + "/data.jub"; }

    // The body as the test's user for a hard link, else as an ordinary user.
    void Run(const std::function<void()>& body) const {
        if (m_way == Way::kHardLink) {
            body();
        } else {
            test::RunUnprivileged(body);
        }
    }

private:
    std::string m_folder;
    Way m_way;
    test::ScopedEnv m_dataHome;
};

// What is in the rescue folder of `dataHome` (nothing when it was never made).
Names RescueFiles(const std::string& dataHome) {
    const std::string folder = dataHome + "/jubelio";
    return std::filesystem::exists(folder) ? Entries(folder) : Names{};
}

const std::string kOld = Register("Old", 7000);
const std::string kNew = Register("New", 14000);

// A full disk and failing calls, made by the system-call table. Only data.jub is hit, except
// where the rescue folder is full.
struct DiskFault {
    const char* name;
    bool rescueFolderFull; // every write to another file than data.jub fails with ENOSPC
    int fallocateError;    // fallocate of data.jub fails with it
    off_t room;            // how far past its old end data.jub may grow (-1: as far as it likes)
    int writeError;        // a write to data.jub fails with it once 4 KiB of this save are in...
    bool writeErrorOnce;   // ...this once only, else every one from then on
    int syncError;         // the first sync of data.jub fails with it
    // What the save must say.
    int error;
    bool touched;
    bool oldBytesBack;
};

constexpr off_t kAny = -1;

const DiskFault kDiskFaults[] = {
    {"EnoughRoom", false, 0, kAny, 0, false, 0, 0, true, false},
    {"NoFallocateEnoughRoom", false, EOPNOTSUPP, kAny, 0, false, 0, 0, true, false},
    {"RescueFolderFull", true, 0, kAny, 0, false, 0, ENOSPC, false, false},
    {"NoRoomForTheNewSize", false, ENOSPC, kAny, 0, false, 0, ENOSPC, false, false},
    {"NoFallocateNoRoom", false, EOPNOTSUPP, 100, 0, false, 0, ENOSPC, true, true},
    {"FullHalfwayForGood", false, 0, kAny, ENOSPC, false, 0, ENOSPC, true, false},
    {"IoErrorHalfwayOnce", false, 0, kAny, EIO, true, 0, EIO, true, true},
    {"SyncFails", false, 0, kAny, 0, false, EIO, EIO, true, true},
};

struct SeamState {
    const DiskFault* fault = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    off_t oldSize = 0;
    off_t written = 0;
    bool writeFailed = false;
    bool syncFailed = false;
};
SeamState g_seam;

bool IsTarget(int fd) {
    struct stat st {};
    return sys::Real().fstat(fd, &st) == 0 && st.st_dev == g_seam.device &&
           st.st_ino == g_seam.inode;
}

ssize_t Fail(int error) {
    errno = error;
    return -1;
}

// A write of data.jub at `offset`, cut or refused by the fault.
ssize_t TargetWrite(int fd, const void* buffer, size_t size, off_t offset, bool positional) {
    const DiskFault& f = *g_seam.fault;
    constexpr off_t kHalfway = 4096;
    if (f.writeError != 0 && !(f.writeErrorOnce && g_seam.writeFailed)) {
        if (g_seam.written >= kHalfway) {
            g_seam.writeFailed = true;
            return Fail(f.writeError);
        }
        size = std::min(size, static_cast<size_t>(kHalfway - g_seam.written));
    }
    if (f.room != kAny) {
        const off_t limit = g_seam.oldSize + f.room;
        if (offset >= limit) {
            return Fail(ENOSPC);
        }
        size = std::min(size, static_cast<size_t>(limit - offset));
    }
    const ssize_t n = positional ? sys::Real().pwrite(fd, buffer, size, offset)
                                 : sys::Real().write(fd, buffer, size);
    if (n > 0) {
        g_seam.written += n;
    }
    return n;
}

ssize_t SeamWrite(int fd, const void* buffer, size_t size) {
    if (IsTarget(fd)) {
        return TargetWrite(fd, buffer, size, lseek(fd, 0, SEEK_CUR), false);
    }
    return g_seam.fault->rescueFolderFull ? Fail(ENOSPC) : sys::Real().write(fd, buffer, size);
}

ssize_t SeamPwrite(int fd, const void* buffer, size_t size, off_t offset) {
    if (IsTarget(fd)) {
        return TargetWrite(fd, buffer, size, offset, true);
    }
    return g_seam.fault->rescueFolderFull ? Fail(ENOSPC)
                                          : sys::Real().pwrite(fd, buffer, size, offset);
}

int SeamFallocate(int fd, int mode, off_t offset, off_t length) {
    if (IsTarget(fd) && g_seam.fault->fallocateError != 0) {
        errno = g_seam.fault->fallocateError;
        return -1;
    }
    return sys::Real().fallocate(fd, mode, offset, length);
}

int SeamFsync(int fd) {
    if (IsTarget(fd) && g_seam.fault->syncError != 0 && !g_seam.syncFailed) {
        g_seam.syncFailed = true;
        errno = g_seam.fault->syncError;
        return -1;
    }
    return sys::Real().fsync(fd);
}

// The old contents are in the file or in the rescue copy the result names, the state given is
// the file's, and nothing else is left in the rescue folder.
void ExpectOutcome(const SaveResult& result, const std::string& path, const std::string& old,
                   const std::string& wanted, const FileState& before,
                   const std::string& dataHome) {
    const std::string now = ReadBytes(path);
    if (result.error == 0) {
        EXPECT_EQ(now, wanted);
        EXPECT_TRUE(result.rescuePath.empty()) << result.rescuePath;
        EXPECT_EQ(RescueFiles(dataHome), Names{});
    } else if (!result.touched) {
        EXPECT_EQ(now, old);
        EXPECT_EQ(CurrentState(path), before) << "the file was not to be touched";
        EXPECT_TRUE(result.rescuePath.empty()) << result.rescuePath;
        EXPECT_EQ(RescueFiles(dataHome), Names{});
    } else {
        EXPECT_EQ(now == old, result.oldBytesBack);
        ASSERT_FALSE(result.rescuePath.empty());
        EXPECT_TRUE(result.rescuePath.starts_with(dataHome + "/jubelio/data-"))
            << result.rescuePath;
        EXPECT_EQ(ReadBytes(result.rescuePath), old);
        EXPECT_EQ(RescueFiles(dataHome).size(), 1u);
    }
    if (result.touched) {
        EXPECT_EQ(result.state, CurrentState(path));
    }
}

TEST(InPlaceSave, EveryDiskFaultLeavesTheOldBytesInTheFileOrInTheRescueCopy) {
    for (const DiskFault& fault : kDiskFaults) {
        for (Way way : {Way::kHardLink, Way::kLockedFolder}) {
            SCOPED_TRACE(testing::Message() << fault.name << ", " << NameOf(way));
            TempDir base;
            test::GiveToRunner(base.Path());
            const std::string dataHome = base / "share";
            InPlaceRegister reg(base.Path(), way, kOld, dataHome);
            const ino_t inode = CurrentState(reg.Path()).inode;
            reg.Run([&] {
                const FileState before = CurrentState(reg.Path());
                g_seam = {};
                g_seam.fault = &fault;
                g_seam.device = before.device;
                g_seam.inode = before.inode;
                g_seam.oldSize = before.size;
                sys::Calls calls = sys::Real();
                calls.write = SeamWrite;
                calls.pwrite = SeamPwrite;
                calls.fallocate = SeamFallocate;
                calls.fsync = SeamFsync;
                SaveResult result;
                {
                    sys::Override override(calls);
                    result = SafeSave(reg.Path(), kNew);
                }
                EXPECT_EQ(result.error, fault.error) << std::strerror(result.error);
                EXPECT_EQ(result.touched, fault.touched);
                EXPECT_EQ(result.oldBytesBack, fault.oldBytesBack);
                ExpectOutcome(result, reg.Path(), kOld, kNew, before, dataHome);
            });
            EXPECT_EQ(CurrentState(reg.Path()).inode, inode) << "written in place";
        }
    }
}

// A real small disk: the space is reserved before the first byte, and the rescue copy goes
// first, also where the rescue folder is on the same full disk.
struct FullDiskCase {
    const char* name;
    bool rescueOnTheDisk;
    std::size_t oldSize;
    std::size_t newSize;
    bool roomForACopy; // whether a later, smaller save finds room for the copy of the old file
};

class InPlaceOnAFullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(InPlaceOnAFullDisk, StopsBeforeTheFirstByteAndLeavesTheOldFile) {
    const FullDiskCase& c = GetParam();
    const std::string old = Register("Old", c.oldSize);
    for (Way way : {Way::kHardLink, Way::kLockedFolder}) {
        SCOPED_TRACE(NameOf(way));
        TempDir base;
        test::TmpfsMount disk(base / "disk", "size=64k");
        if (!disk.Mounted()) {
            GTEST_SKIP() << disk.SkipReason();
        }
        test::GiveToRunner(base.Path());
        test::GiveToRunner(disk.Path());
        const std::string dataHome = c.rescueOnTheDisk ? disk.Path() + "/share" : base / "share";
        InPlaceRegister reg(disk.Path(), way, old, dataHome);
        reg.Run([&] {
            const FileState before = CurrentState(reg.Path());
            const SaveResult result = SafeSave(reg.Path(), Register("New", c.newSize));
            EXPECT_EQ(result.error, ENOSPC) << std::strerror(result.error);
            EXPECT_FALSE(result.touched);
            ExpectOutcome(result, reg.Path(), old, "", before, dataHome);
            if (!c.roomForACopy) {
                return;
            }
            // What fits is saved, and its copy of the old contents does not stay behind.
            const std::string fits = Register("Fits", 8 << 10);
            const SaveResult next = SafeSave(reg.Path(), fits);
            EXPECT_EQ(next.error, 0) << std::strerror(next.error);
            ExpectOutcome(next, reg.Path(), old, fits, before, dataHome);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, InPlaceOnAFullDisk,
    testing::Values(FullDiskCase{"NoRoomForTheNewContents", false, 20 << 10, 200 << 10, true},
                    FullDiskCase{"RescueCopyFitsTheNewContentsDoNot", true, 20 << 10, 200 << 10,
                                 true},
                    FullDiskCase{"NoRoomForTheRescueCopy", true, 36 << 10, 40 << 10, false}),
    test::CaseName);

} // namespace
} // namespace jubelio
