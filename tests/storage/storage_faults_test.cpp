// SPDX-License-Identifier: GPL-3.0-or-later
// Every system call of a save, a read and a rescue failing in turn: what the caller is told and
// what is on disk afterwards. And a save killed at random moments: data.jub is always the old or
// the new file whole, and the next save leaves no temporary file behind.
#include "storage/file_io.h"
#include "storage/file_state.h"
#include "storage/register_file.h"
#include "storage/sys_calls.h"

#include "storage_test_support.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jubelio {
namespace {

using test::Entries;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Names = std::set<std::string>;

// A tmpfs where one can be mounted, so that the many syncs stay quick; else a folder in /tmp.
class ScratchFolder {
public:
    ScratchFolder() : m_mount("size=32m") {}
    std::string Path() const { return m_mount.Mounted() ? m_mount.Path() : m_dir.Path(); }
    std::string operator/(std::string_view name) const { return Path() + "/" + std::string(name); }

private:
    test::TmpfsMount m_mount;
    TempDir m_dir;
};

// The fault: call number `failAt` (counting from 1) fails with `error`, or with shortWrite a
// write at or after it takes one byte only.
struct Injection {
    int calls = 0;
    int failAt = 0;
    int error = 0;
    bool shortWrite = false;
    const char* hitCall = nullptr;
    bool hitFolderSync = false;
};
Injection g_fault;

// With shortWrite only writes count.
bool Hit(const char* call) {
    if (g_fault.shortWrite && std::string_view(call) != "write") {
        return false;
    }
    if (++g_fault.calls != g_fault.failAt) {
        return false;
    }
    g_fault.hitCall = call;
    return true;
}

// Each call counts; any of them may fail with any of the errors.
int FaultyOpen(const char* path, int flags, mode_t mode) {
    if (Hit("open")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().open(path, flags, mode);
}
ssize_t FaultyRead(int fd, void* buffer, size_t size) {
    if (Hit("read")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().read(fd, buffer, size);
}
ssize_t FaultyWrite(int fd, const void* buffer, size_t size) {
    if (Hit("write")) {
        if (g_fault.shortWrite) {
            return sys::Real().write(fd, buffer, size > 0 ? 1 : 0);
        }
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().write(fd, buffer, size);
}
ssize_t FaultyPwrite(int fd, const void* buffer, size_t size, off_t offset) {
    if (Hit("write")) {
        if (g_fault.shortWrite) {
            return sys::Real().pwrite(fd, buffer, size > 0 ? 1 : 0, offset);
        }
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().pwrite(fd, buffer, size, offset);
}
int FaultyFsync(int fd) {
    if (Hit("fsync")) {
        struct stat st {};
        g_fault.hitFolderSync = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fsync(fd);
}
int FaultyClose(int fd) {
    // A close that fails has still closed the descriptor, as on Linux.
    const bool hit = Hit("close");
    const int result = sys::Real().close(fd);
    if (hit) {
        errno = g_fault.error;
        return -1;
    }
    return result;
}
int FaultyFstat(int fd, struct stat* st) {
    if (Hit("fstat")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fstat(fd, st);
}
int FaultyFtruncate(int fd, off_t length) {
    if (Hit("ftruncate")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().ftruncate(fd, length);
}
int FaultyFallocate(int fd, int mode, off_t offset, off_t length) {
    if (Hit("fallocate")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fallocate(fd, mode, offset, length);
}
int FaultyRename(const char* from, const char* to) {
    if (Hit("rename")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().rename(from, to);
}
int FaultyUnlink(const char* path) {
    if (Hit("unlink")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().unlink(path);
}
int FaultyFchown(int fd, uid_t owner, gid_t group) {
    if (Hit("fchown")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fchown(fd, owner, group);
}
int FaultyFchmod(int fd, mode_t mode) {
    if (Hit("fchmod")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fchmod(fd, mode);
}
ssize_t FaultyFlistxattr(int fd, char* names, size_t size) {
    if (Hit("flistxattr")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().flistxattr(fd, names, size);
}
ssize_t FaultyFgetxattr(int fd, const char* name, void* value, size_t size) {
    if (Hit("fgetxattr")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fgetxattr(fd, name, value, size);
}
int FaultyFsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    if (Hit("fsetxattr")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().fsetxattr(fd, name, value, size, flags);
}

int FaultySyncfs(int fd) {
    if (Hit("syncfs")) {
        errno = g_fault.error;
        return -1;
    }
    return sys::Real().syncfs(fd);
}

const sys::Calls kFaulty = {
    FaultyOpen,   FaultyRead,       FaultyWrite,     FaultyPwrite,    FaultyFsync,  FaultyClose,
    FaultyFstat,  FaultyFtruncate,  FaultyFallocate, FaultyRename,    FaultyUnlink, FaultyFchown,
    FaultyFchmod, FaultyFlistxattr, FaultyFgetxattr, FaultyFsetxattr, FaultySyncfs,
};

// Calls that the storage code repeats after EINTR, and a close that EINTR leaves done.
bool RetriedAfterEintr(const char* call) {
    const std::string name = call;
    return name == "open" || name == "read" || name == "write" || name == "fsync" ||
           name == "close" || name == "fallocate";
}

struct FaultCase {
    const char* name;
    int error;
    bool shortWrite;
};

const FaultCase kFaults[] = {
    {"Eintr", EINTR, false}, {"ShortWrite", 0, true},   {"Enospc", ENOSPC, false},
    {"Eio", EIO, false},     {"Eacces", EACCES, false}, {"Erofs", EROFS, false},
};

class EveryCallFails : public testing::TestWithParam<FaultCase> {
protected:
    // Runs `action` with call k failing, for k = 1, 2, ... until a run makes fewer calls than k;
    // `check` sees each run's result.
    template <class Action, class Check> void ForEveryCall(Action action, Check check) {
        for (int k = 1;; ++k) {
            g_fault = {};
            g_fault.failAt = k;
            g_fault.error = GetParam().error;
            g_fault.shortWrite = GetParam().shortWrite;
            int result = 0;
            {
                sys::Override override(kFaulty);
                result = action();
            }
            if (g_fault.hitCall == nullptr) {
                EXPECT_EQ(result, 0);
                break;
            }
            SCOPED_TRACE(testing::Message() << "call " << k << " (" << g_fault.hitCall << ")");
            check(result);
        }
    }

    // What the caller must be told: success where the fault is harmless, else the fault itself.
    static void ExpectResult(int result, bool folderSyncIsHarmless = true) {
        const FaultCase& c = GetParam();
        if (c.shortWrite || (c.error == EINTR && RetriedAfterEintr(g_fault.hitCall)) ||
            (folderSyncIsHarmless && g_fault.hitFolderSync)) {
            EXPECT_EQ(result, 0) << std::strerror(result);
        } else if (result != 0) {
            EXPECT_EQ(result, c.error) << std::strerror(result);
        }
    }
};

const std::string kOldRegister = "1001:Anna#7 3 1962##1998 ring\r\n1001:Per#1 1 1990#\r\n";
const std::string kNewRegister = std::string(100000, 'n') + "\r\n";

TEST_P(EveryCallFails, SaveOverAFileLeavesItOldOrNewAndNoTemporary) {
    ScratchFolder dir;
    const std::string path = dir / "data.jub";
    const std::string other = dir / "other.jub";
    ForEveryCall(
        [&] {
            WriteBytes(path, kOldRegister);
            return SaveFileSafely(path, kNewRegister);
        },
        [&](int result) {
            ExpectResult(result);
            EXPECT_EQ(ReadBytes(path), result == 0 ? kNewRegister : kOldRegister);
            // A temporary file stays only when removing it was the call that failed, and the
            // next save clears it away.
            if (std::string(g_fault.hitCall) != "unlink") {
                EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
            }
            ASSERT_EQ(SaveFileSafely(other, "x"), 0);
            EXPECT_EQ(Entries(dir.Path()), (Names{"data.jub", "other.jub"}));
            std::filesystem::remove(other);
        });
}

// A second hard link makes the save write the file in place: the old contents are then in the
// file or in the rescue copy the result names, and a failure before the first byte leaves the
// file untouched and no copy behind.
TEST_P(EveryCallFails, SaveInPlaceLeavesTheOldBytesInTheFileOrInTheRescueCopy) {
    ScratchFolder dir;
    const std::string path = dir / "data.jub";
    const std::string rescueFolder = dir / "share/jubelio";
    test::ScopedEnv dataHome("XDG_DATA_HOME", dir / "share");
    WriteBytes(path, kOldRegister);
    ASSERT_EQ(link(path.c_str(), (dir / "other.jub").c_str()), 0);
    SaveResult saved;
    FileState before;
    ForEveryCall(
        [&] {
            WriteBytes(path, kOldRegister);
            std::filesystem::remove_all(dir / "share");
            std::filesystem::create_directory(dir / "share");
            before = CurrentState(path);
            saved = SafeSave(path, kNewRegister);
            return saved.error;
        },
        [&](int result) {
            ExpectResult(result);
            const std::string now = ReadBytes(path);
            const Names copies =
                std::filesystem::exists(rescueFolder) ? Entries(rescueFolder) : Names{};
            if (result == 0) {
                EXPECT_EQ(now, kNewRegister);
            } else if (!saved.touched) {
                EXPECT_EQ(now, kOldRegister);
                EXPECT_EQ(CurrentState(path), before);
            } else {
                EXPECT_EQ(saved.state, CurrentState(path));
                if (saved.oldBytesBack) {
                    EXPECT_EQ(now, kOldRegister);
                }
                ASSERT_FALSE(saved.rescuePath.empty());
                EXPECT_EQ(ReadBytes(saved.rescuePath), kOldRegister);
            }
            // The copy stays only where the file may have lost the old bytes, or where removing
            // it was the call that failed.
            EXPECT_EQ(saved.rescuePath.empty(), result == 0 || !saved.touched);
            if (std::string(g_fault.hitCall) != "unlink") {
                EXPECT_EQ(copies.size(), saved.rescuePath.empty() ? 0u : 1u);
            }
            EXPECT_EQ(Entries(dir.Path()), (Names{"data.jub", "other.jub", "share"}));
        });
}

TEST_P(EveryCallFails, SaveOfANewFileMakesItWholeOrNotAtAll) {
    ScratchFolder dir;
    const std::string path = dir / "data.jub";
    ForEveryCall(
        [&] {
            std::filesystem::remove(path);
            return SaveFileSafely(path, kNewRegister);
        },
        [&](int result) {
            ExpectResult(result);
            if (result == 0) {
                EXPECT_EQ(ReadBytes(path), kNewRegister);
            } else {
                EXPECT_FALSE(std::filesystem::exists(path));
            }
        });
}

// Many files saved together, with one syncfs before the first rename: after a failure at any
// call each file holds its old or its new contents whole, no temporary file is left, and the
// failed file is named.
TEST_P(EveryCallFails, SaveAllLeavesEveryFileOldOrNewAndNoTemporary) {
    ScratchFolder dir;
    constexpr std::size_t kFiles = 20;
    std::vector<FileToSave> files;
    Names names;
    for (std::size_t i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(i) + ".ics";
        files.push_back({dir / name, "new " + std::to_string(i) + std::string(3000, 'n')});
        names.insert(name);
    }
    auto old = [](std::size_t i) { return "old " + std::to_string(i); };
    SaveAllResult saved;
    ForEveryCall(
        [&] {
            // The even files exist, the odd ones are new.
            for (std::size_t i = 0; i < kFiles; ++i) {
                if (i % 2 == 0) {
                    WriteBytes(files[i].path, old(i));
                } else {
                    std::filesystem::remove(files[i].path);
                }
            }
            saved = SafeSaveAll(files);
            return saved.failure.error;
        },
        [&](int result) {
            ExpectResult(result);
            if (result != 0) {
                EXPECT_LT(saved.failedIndex, files.size());
            }
            for (std::size_t i = 0; i < kFiles; ++i) {
                SCOPED_TRACE(files[i].path);
                if (!std::filesystem::exists(files[i].path)) {
                    EXPECT_TRUE(result != 0 && i % 2 == 1);
                    continue;
                }
                const std::string now = ReadBytes(files[i].path);
                EXPECT_TRUE(now == files[i].bytes || (result != 0 && i % 2 == 0 && now == old(i)))
                    << now.substr(0, 10);
            }
            if (std::string(g_fault.hitCall) != "unlink") {
                for (const std::string& name : Entries(dir.Path())) {
                    EXPECT_TRUE(names.contains(name)) << name;
                }
            }
        });
}

// The second of two renames fails: the failure reports its own file untouched, and that file
// keeps its old contents, although the first file was replaced.
int g_renames = 0;
int SecondRenameFails(const char* from, const char* to) {
    if (++g_renames == 2) {
        errno = EIO;
        return -1;
    }
    return sys::Real().rename(from, to);
}

TEST(SaveAllFaults, LaterFailedRenameIsNotTouched) {
    ScratchFolder dir;
    const std::vector<FileToSave> files = {{dir / "a.ics", "new a"}, {dir / "b.ics", "new b"}};
    WriteBytes(files[0].path, "old a");
    WriteBytes(files[1].path, "old b");
    sys::Calls calls = sys::Real();
    calls.rename = SecondRenameFails;
    g_renames = 0;
    SaveAllResult saved;
    {
        sys::Override override(calls);
        saved = SafeSaveAll(files);
    }
    EXPECT_EQ(saved.failure.error, EIO);
    EXPECT_EQ(saved.failedIndex, 1u);
    EXPECT_FALSE(saved.failure.touched);
    EXPECT_EQ(ReadBytes(files[0].path), "new a");
    EXPECT_EQ(ReadBytes(files[1].path), "old b");
    EXPECT_EQ(Entries(dir.Path()), (Names{"a.ics", "b.ics"}));
}

TEST_P(EveryCallFails, ReadGivesTheWholeFileOrTheError) {
    TempDir dir;
    const std::string path = dir / "data.jub";
    WriteBytes(path, std::string(200000, 'a') + "\r\n" + kOldRegister);
    RegisterFileRead read;
    ForEveryCall(
        [&] {
            read = ReadRegisterLines(path);
            return read.error;
        },
        [&](int result) {
            ExpectResult(result);
            EXPECT_EQ(read.opened, result == 0);
            EXPECT_EQ(read.records.size(), result == 0 ? 2u : 0u);
        });
}

TEST_P(EveryCallFails, RescueFileIsCompleteOrAbsent) {
    TempDir dir;
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    const std::string folder = dir / "jubelio";
    ForEveryCall(
        [&] {
            std::filesystem::remove_all(folder);
            RescueResult rescue = WriteRescueFile(kNewRegister);
            EXPECT_EQ(rescue.path.empty(), rescue.error != 0);
            return rescue.error;
        },
        [&](int result) {
            // A complete file is kept even where its folder could not be synced.
            ExpectResult(result);
            const Names names = Entries(folder);
            if (result == 0) {
                ASSERT_EQ(names.size(), 1u);
                EXPECT_EQ(ReadBytes(folder + "/" + *names.begin()), kNewRegister);
            } else if (std::string(g_fault.hitCall) != "unlink") {
                EXPECT_TRUE(names.empty());
            }
        });
    unsetenv("XDG_DATA_HOME");
}

INSTANTIATE_TEST_SUITE_P(Faults, EveryCallFails, testing::ValuesIn(kFaults), test::CaseName);

// A child saves a large register over and over, alternating two versions, and is killed at
// random moments.
TEST(CrashConsistency, KilledSaveLeavesOldOrNewWholeAndTheNextSaveCleansUp) {
    ScratchFolder dir;
    const std::string path = dir / "data.jub";
    const std::string first = std::string(512 << 10, 'a') + "\r\n";
    const std::string second = std::string((512 << 10) + 4096, 'b') + "\r\n";
    WriteBytes(path, first);
    std::mt19937 random(20261214);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int kills = 0;
    constexpr int kMaxKills = 200;
    while (kills < kMaxKills && std::chrono::steady_clock::now() < deadline) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                if (SaveFileSafely(path, i % 2 == 0 ? second : first) != 0) {
                    _exit(1);
                }
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        ++kills;
        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == first || now == second) << "a mix of " << now.size() << " bytes";
    }
    // A disk with slow syncs allows fewer rounds in the time.
    EXPECT_GE(kills, 5);
    ASSERT_EQ(SaveFileSafely(path, first), 0);
    EXPECT_EQ(Entries(dir.Path()), Names{"data.jub"});
}

} // namespace
} // namespace jubelio
