// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file only once its new contents are completely on disk, and only where the user
// may write that file; keeping its owner, mode, ACLs, extended attributes and hard links. Where
// the file must be written in place, its old contents are kept aside first.
#include "storage/register_file.h"

#include "storage/file_io.h"
#include "storage/sys_calls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace jubelio {

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int kMaxLinks = 40;
constexpr int kTempNameAttempts = 100;
constexpr std::string_view kTempPrefix = ".jubelio-save-";
// SafeSaveAll syncs fewer files than this one by one.
constexpr std::size_t kSyncEachBelow = 16;

int ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            target = buffer;
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

// Whether the link at `path` may be followed. The kernel refuses to follow a link in a sticky
// world-writable folder (/tmp) unless it belongs to the follower or to the folder's owner, so
// that nobody can lead another user's writes elsewhere; reading the link ourselves must not
// get round that.
bool MayFollow(const std::string& path, const struct stat& link, LinkRule rule) {
    if (link.st_uid == geteuid()) {
        return true;
    }
    if (rule == LinkRule::kOwnLinksOnly) {
        return false;
    }
    struct stat folder {};
    if (stat(file_io::DirectoryOf(path).c_str(), &folder) != 0) {
        return false;
    }
    const bool stickyWorldWritable =
        (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !stickyWorldWritable || folder.st_uid == link.st_uid;
}

// Follows symbolic links to the file that is to get the contents, so that replacing it leaves
// every link in place.
int ResolveTarget(const std::string& path, LinkRule rule, Target& target, bool& refused) {
    target.path = path;
    for (int i = 0; i <= kMaxLinks; ++i) {
        if (lstat(target.path.c_str(), &target.st) != 0) {
            if (errno == ENOENT) {
                target.exists = false;
                return 0;
            }
            return errno;
        }
        if (!S_ISLNK(target.st.st_mode)) {
            target.exists = true;
            return 0;
        }
        if (!MayFollow(target.path, target.st, rule)) {
            refused = true;
            return EACCES;
        }
        std::string link;
        if (int error = ReadLink(target.path, link); error != 0) {
            return error;
        }
        target.path = link.starts_with('/') ? link : file_io::DirectoryOf(target.path) + "/" + link;
    }
    return ELOOP;
}

// Temporary files of a save that was killed or could not clean up: their process is gone, or it
// is this one, which saves one file at a time. Those of another live process (a second window
// saving now) are left alone.
void RemoveStaleTemporaries(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(kTempPrefix)) {
            continue;
        }
        name.remove_prefix(kTempPrefix.size());
        pid_t pid = 0;
        std::size_t digits = 0;
        for (; digits < name.size() && name[digits] >= '0' && name[digits] <= '9'; ++digits) {
            pid = pid * 10 + (name[digits] - '0');
        }
        if (digits == 0 || digits >= name.size() || name[digits] != '-') {
            continue;
        }
        if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH)) {
            stale.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    for (const std::string& name : stale) {
        sys::Get().unlink((directory + "/" + name).c_str());
    }
}

// Creates the temporary file beside the target, with the mode it is to have (less what the
// umask takes away), so that it is never more open than the file it replaces.
int CreateTemporary(const std::string& directory, mode_t mode, std::string& tempPath, int& fd) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = directory + "/" + std::string(kTempPrefix) + std::to_string(getpid()) + "-" +
                   std::to_string(++serial);
        int error = file_io::Open(tempPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode, fd);
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

// Copies every extended attribute, the access ACL among them. False when one cannot be kept.
bool CopyExtendedAttributes(int from, int to) {
    const sys::Calls& calls = sys::Get();
    ssize_t size = calls.flistxattr(from, nullptr, 0);
    if (size < 0) {
        return errno == ENOTSUP;
    }
    std::string names(static_cast<std::size_t>(size), '\0');
    size = calls.flistxattr(from, names.data(), names.size());
    if (size < 0) {
        return false;
    }
    names.resize(static_cast<std::size_t>(size));
    for (std::size_t pos = 0; pos < names.size();) {
        const std::string name = names.c_str() + pos;
        pos += name.size() + 1;
        ssize_t length = calls.fgetxattr(from, name.c_str(), nullptr, 0);
        if (length < 0) {
            return false;
        }
        std::string value(static_cast<std::size_t>(length), '\0');
        length = calls.fgetxattr(from, name.c_str(), value.data(), value.size());
        if (length < 0 || calls.fsetxattr(to, name.c_str(), value.data(),
                                          static_cast<std::size_t>(length), 0) != 0) {
            return false;
        }
    }
    return true;
}

enum class Outcome { Done, WriteInPlace };

// Gives the temporary file the old one's owner, extended attributes and mode. WriteInPlace
// where one of them cannot be kept: the old file is then written instead, so nothing changes
// hands or loses an ACL.
Outcome KeepAttributes(int oldFd, int tempFd, const struct stat& old, int& error) {
    const sys::Calls& calls = sys::Get();
    struct stat now {};
    if (calls.fstat(tempFd, &now) != 0) {
        error = errno;
        return Outcome::Done;
    }
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        calls.fchown(tempFd, old.st_uid, old.st_gid) != 0) {
        return Outcome::WriteInPlace;
    }
    if (!CopyExtendedAttributes(oldFd, tempFd)) {
        return Outcome::WriteInPlace;
    }
    // After fchown, which may clear set-id bits. File systems without Unix permissions (a FAT
    // stick) refuse the change; there the bits are the mount's anyway.
    const mode_t wanted = old.st_mode & 07777;
    if (calls.fchmod(tempFd, wanted) != 0 && errno != EPERM && errno != EOPNOTSUPP) {
        error = errno;
    }
    return Outcome::Done;
}

// Writes the new contents into a temporary file beside the target, with the old file's owner,
// attributes and mode, and synced when `sync`; `tempPath` names it once it is complete. After a
// failure no temporary file is left.
Outcome WriteTemporary(const Target& target, int oldFd, std::string_view bytes, bool sync,
                       SaveResult& result, std::string& tempPath) {
    const std::string directory = file_io::DirectoryOf(target.path);
    const mode_t mode = target.exists ? (target.st.st_mode & 0777) : 0666;
    int fd = -1;
    int& error = result.error;
    error = CreateTemporary(directory, mode, tempPath, fd);
    if (error != 0) {
        // A folder that takes no new file, while the file itself may be written.
        if (target.exists && (error == EACCES || error == EPERM)) {
            error = 0;
            return Outcome::WriteInPlace;
        }
        return Outcome::Done;
    }
    const sys::Calls& calls = sys::Get();
    if (target.exists && KeepAttributes(oldFd, fd, target.st, error) == Outcome::WriteInPlace) {
        calls.close(fd);
        calls.unlink(tempPath.c_str());
        return Outcome::WriteInPlace;
    }
    if (error != 0) {
        calls.close(fd);
    } else {
        error = file_io::WriteAll(fd, bytes);
        if (error == 0 && sync) {
            error = file_io::Sync(fd);
        }
        struct stat st {};
        if (error == 0 && calls.fstat(fd, &st) == 0) {
            result.state = StateOf(st);
        }
        // Network file systems may report a failed write only here.
        if (calls.close(fd) != 0 && error == 0 && errno != EINTR) {
            error = errno;
        }
    }
    if (error != 0) {
        calls.unlink(tempPath.c_str());
        result.state = {};
    }
    return Outcome::Done;
}

// Puts the complete temporary file in the target's place; after a failure it is removed.
void RenameOver(const Target& target, const std::string& tempPath, SaveResult& result) {
    if (sys::Get().rename(tempPath.c_str(), target.path.c_str()) != 0) {
        result.error = errno;
        sys::Get().unlink(tempPath.c_str());
        result.state = {};
        return;
    }
    result.touched = true;
}

// Writes a new file beside the old one and renames it over it.
Outcome Replace(const Target& target, int oldFd, std::string_view bytes, SaveResult& result) {
    std::string tempPath;
    if (WriteTemporary(target, oldFd, bytes, true, result, tempPath) == Outcome::WriteInPlace) {
        return Outcome::WriteInPlace;
    }
    if (result.error == 0) {
        RenameOver(target, tempPath, result);
    }
    // The new file is in place now and is what a reader finds; a folder that cannot be synced
    // does not make the save undone.
    if (result.error == 0) {
        file_io::SyncDirectory(file_io::DirectoryOf(target.path));
    }
    return Outcome::Done;
}

// Opens an existing target for writing, which refuses a file the user may not write, and takes
// its state from the open file. A pipe without reader says ENXIO at once. The path was found to
// be no link: should one have taken its place since, it is not followed.
int OpenTarget(Target& target, int& fd) {
    if (S_ISDIR(target.st.st_mode)) {
        return EISDIR;
    }
    if (const int error =
            file_io::Open(target.path, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0, fd);
        error != 0) {
        return error;
    }
    if (sys::Get().fstat(fd, &target.st) != 0) {
        const int error = errno;
        sys::Get().close(fd);
        return error;
    }
    return 0;
}

int Fallocate(int fd, off_t length) {
    while (sys::Get().fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Takes the disk space for `newSize` bytes before the first byte of the new contents, so that a
// full disk shows here and not halfway through the overwrite. Without fallocate (FAT, older NFS)
// zeros written past the end take the blocks, and a sync makes a file system that allocates late
// say now that there is no room; that changes the file's size, which counts as touching it.
int ReserveSpace(int fd, off_t oldSize, off_t newSize, bool& touched) {
    if (newSize <= oldSize) {
        return 0;
    }
    const int error = Fallocate(fd, newSize);
    if (error != EOPNOTSUPP && error != ENOSYS) {
        return error;
    }
    touched = true;
    static const std::string zeros(1 << 16, '\0');
    for (off_t at = oldSize; at < newSize;) {
        const auto chunk = static_cast<std::size_t>(
            std::min<off_t>(newSize - at, static_cast<off_t>(zeros.size())));
        if (const int failed = file_io::WriteAllAt(fd, {zeros.data(), chunk}, at); failed != 0) {
            return failed;
        }
        at += static_cast<off_t>(chunk);
    }
    return file_io::Sync(fd);
}

// Puts the file's old bytes back after a failed overwrite; true when it holds them again.
bool WriteBack(int fd, std::string_view old) {
    return file_io::WriteAllAt(fd, old, 0) == 0 &&
           sys::Get().ftruncate(fd, static_cast<off_t>(old.size())) == 0 && file_io::Sync(fd) == 0;
}

// Overwrites the file itself from its start and cuts it to the new length, once a copy of its
// old contents is in the rescue folder and the space for the new ones is reserved. The copy's
// path goes into `result.rescuePath`; the caller removes it once the outcome is known.
void WriteInPlace(int fd, const Target& target, std::string_view name, std::string_view bytes,
                  SaveResult& result) {
    const sys::Calls& calls = sys::Get();
    int& error = result.error;
    // The old contents, read from the very file the descriptor writes.
    std::string old;
    FileState read;
    if ((error = file_io::ReadWholeFile(target.path, old, &read)) != 0) {
        return;
    }
    if (read.device != target.st.st_dev || read.inode != target.st.st_ino) {
        error = EAGAIN;
        return;
    }
    if (!old.empty()) {
        const RescueResult rescue = WriteRescueFile(old, name);
        if ((error = rescue.error) != 0) {
            return;
        }
        result.rescuePath = rescue.path;
    }
    const auto oldSize = static_cast<off_t>(old.size());
    const auto newSize = static_cast<off_t>(bytes.size());
    error = ReserveSpace(fd, oldSize, newSize, result.touched);
    if (error == 0) {
        result.touched = true;
        error = file_io::WriteAllAt(fd, bytes, 0);
        if (error == 0 && calls.ftruncate(fd, newSize) != 0) {
            error = errno;
        }
        if (error == 0) {
            error = file_io::Sync(fd);
        }
    }
    if (error != 0 && result.touched) {
        result.oldBytesBack = WriteBack(fd, old);
    }
    struct stat st {};
    if (result.touched && calls.fstat(fd, &st) == 0) {
        result.state = StateOf(st);
    }
}

// The last part of a path.
std::string_view BaseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether a file may be replaced by a new one: a device or a pipe would be destroyed, and a second
// hard link would keep the old contents.
bool Replaceable(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink <= 1;
}

} // namespace

SaveResult SafeSave(const std::string& path, std::string_view bytes, LinkRule links) {
    SaveResult result;
    int& error = result.error;
    if (path.empty()) {
        error = ENOENT;
        return result;
    }
    if (path.back() == '/') {
        error = EISDIR;
        return result;
    }
    Target target;
    if ((error = ResolveTarget(path, links, target, result.linkRefused)) != 0) {
        return result;
    }
    RemoveStaleTemporaries(file_io::DirectoryOf(target.path));
    if (!target.exists) {
        Replace(target, -1, bytes, result);
        return result;
    }
    int fd = -1;
    if ((error = OpenTarget(target, fd)) != 0) {
        return result;
    }
    const sys::Calls& calls = sys::Get();
    bool wroteHere = true;
    if (!S_ISREG(target.st.st_mode)) {
        // A device or a pipe is written, not replaced: a plain file in its place would destroy it.
        error = file_io::WriteAll(fd, bytes);
        result.touched = true;
    } else {
        Outcome outcome =
            Replaceable(target.st) ? Replace(target, fd, bytes, result) : Outcome::WriteInPlace;
        if (outcome == Outcome::WriteInPlace) {
            WriteInPlace(fd, target, BaseName(path), bytes, result);
        } else {
            wroteHere = false;
        }
    }
    // A failing close of the old file matters only where the new contents went through it.
    if (calls.close(fd) != 0 && wroteHere && error == 0 && errno != EINTR) {
        error = errno;
    }
    // The copy of the old contents is needed only where the file may no longer hold them.
    if (!result.rescuePath.empty() && (error == 0 || !result.touched)) {
        calls.unlink(result.rescuePath.c_str());
        result.rescuePath.clear();
    }
    return result;
}

SaveAllResult SafeSaveAll(const std::vector<FileToSave>& files, LinkRule links) {
    SaveAllResult result;
    SaveResult& failure = result.failure;
    const sys::Calls& calls = sys::Get();
    // A few files are each synced, as SafeSave syncs one; many are synced with one syncfs for
    // each file system, which costs about what one fsync does.
    const bool syncEach = files.size() < kSyncEachBelow;
    struct Folder {
        int fd = -1; // the folder open for syncfs and its own sync; -1 where it cannot be opened
        bool synced = true;
    };
    std::map<std::string, Folder> folders;
    struct Pending {
        std::size_t index = 0;
        Target target;
        std::string tempPath;
    };
    std::vector<Pending> pending;
    // Files SafeSave writes itself: those it writes in place, and devices.
    std::vector<std::size_t> oneByOne;
    auto closeFolders = [&] {
        for (auto& [name, folder] : folders) {
            if (folder.fd >= 0) {
                // A folder that cannot be synced does not make the saves undone.
                if (!folder.synced) {
                    const int error = file_io::Sync(folder.fd);
                    if (error != 0 && error != EINVAL) {
                        file_io::SyncDirectory(name);
                    }
                }
                calls.close(folder.fd);
            } else if (!folder.synced) {
                file_io::SyncDirectory(name);
            }
        }
    };
    // Ends the saves at a failure of file `index`: no temporary file stays.
    auto stop = [&](std::size_t index) {
        result.failedIndex = index;
        for (const Pending& left : pending) {
            calls.unlink(left.tempPath.c_str());
        }
        pending.clear();
        closeFolders();
        return result;
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        Target target;
        if ((failure.error = ResolveTarget(files[i].path, links, target, failure.linkRefused)) !=
            0) {
            return stop(i);
        }
        const std::string directory = file_io::DirectoryOf(target.path);
        auto [folder, first] = folders.try_emplace(directory);
        if (first) {
            RemoveStaleTemporaries(directory);
            file_io::Open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, folder->second.fd);
        }
        int oldFd = -1;
        if (target.exists) {
            if ((failure.error = OpenTarget(target, oldFd)) != 0) {
                return stop(i);
            }
            if (!Replaceable(target.st)) {
                calls.close(oldFd);
                oneByOne.push_back(i);
                continue;
            }
        }
        std::string tempPath;
        const Outcome outcome = WriteTemporary(
            target, oldFd, files[i].bytes, syncEach || folder->second.fd < 0, failure, tempPath);
        if (oldFd >= 0) {
            calls.close(oldFd);
        }
        if (failure.error != 0) {
            return stop(i);
        }
        if (outcome == Outcome::WriteInPlace) {
            oneByOne.push_back(i);
            continue;
        }
        pending.push_back({i, std::move(target), std::move(tempPath)});
    }
    // Every new file complete on disk before any takes its target's place.
    if (!syncEach) {
        std::set<std::string> synced;
        for (std::size_t at = 0; at < pending.size(); ++at) {
            const std::string directory = file_io::DirectoryOf(pending[at].target.path);
            const int fd = folders[directory].fd;
            if (fd >= 0 && synced.insert(directory).second && calls.syncfs(fd) != 0) {
                failure.error = errno;
                return stop(pending[at].index);
            }
        }
    }
    for (std::size_t at = 0; at < pending.size(); ++at) {
        const std::size_t index = pending[at].index;
        const std::string directory = file_io::DirectoryOf(pending[at].target.path);
        // Each rename reports on its own file, so that an earlier success does not mark a file
        // that was never replaced as touched.
        SaveResult renamed;
        RenameOver(pending[at].target, pending[at].tempPath, renamed);
        if (renamed.error != 0) {
            failure = renamed;
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at) + 1);
            return stop(index);
        }
        folders[directory].synced = false;
    }
    pending.clear();
    closeFolders();
    for (const std::size_t index : oneByOne) {
        failure = SafeSave(files[index].path, files[index].bytes, links);
        if (failure.error != 0) {
            result.failedIndex = index;
            return result;
        }
    }
    failure = {};
    return result;
}

int SaveFileSafely(const std::string& path, std::string_view bytes) {
    return SafeSave(path, bytes).error;
}

} // namespace jubelio
