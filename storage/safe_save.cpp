// Replacing a file only once its new contents are completely on disk, and only where the user
// may write that file; keeping its owner, mode, ACLs, extended attributes and hard links.
#include "storage/register_file.h"

#include "storage/file_io.h"
#include "storage/sys_calls.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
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

// Follows symbolic links to the file that is to get the contents, so that replacing it leaves
// every link in place.
int ResolveTarget(const std::string& path, Target& target) {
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

// Writes a new file beside the old one and renames it over it.
Outcome Replace(const Target& target, int oldFd, std::string_view bytes, FileState* written,
                int& error) {
    const std::string directory = file_io::DirectoryOf(target.path);
    const mode_t mode = target.exists ? (target.st.st_mode & 0777) : 0666;
    std::string tempPath;
    int fd = -1;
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
        if (error == 0) {
            error = file_io::Sync(fd);
        }
        struct stat st {};
        if (error == 0 && written != nullptr && calls.fstat(fd, &st) == 0) {
            *written = StateOf(st);
        }
        // Network file systems may report a failed write only here.
        if (calls.close(fd) != 0 && error == 0 && errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && calls.rename(tempPath.c_str(), target.path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        calls.unlink(tempPath.c_str());
        if (written != nullptr) {
            *written = {};
        }
        return Outcome::Done;
    }
    // The new file is in place now and is what a reader finds; a folder that cannot be synced
    // does not make the save undone.
    file_io::SyncDirectory(directory);
    return Outcome::Done;
}

// Overwrites the file itself from its start and cuts it to the new length.
int WriteInPlace(int fd, std::string_view bytes, FileState* written) {
    const sys::Calls& calls = sys::Get();
    int error = file_io::WriteAll(fd, bytes);
    if (error == 0 && calls.ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = file_io::Sync(fd);
    }
    struct stat st {};
    if (error == 0 && written != nullptr && calls.fstat(fd, &st) == 0) {
        *written = StateOf(st);
    }
    return error;
}

} // namespace

int SaveFileSafely(const std::string& path, std::string_view bytes, FileState* written) {
    if (written != nullptr) {
        *written = {};
    }
    if (path.empty()) {
        return ENOENT;
    }
    if (path.back() == '/') {
        return EISDIR;
    }
    Target target;
    if (int error = ResolveTarget(path, target); error != 0) {
        return error;
    }
    RemoveStaleTemporaries(file_io::DirectoryOf(target.path));
    int error = 0;
    if (!target.exists) {
        Replace(target, -1, bytes, written, error);
        return error;
    }
    if (S_ISDIR(target.st.st_mode)) {
        return EISDIR;
    }
    // Only a file the user may write is replaced; a pipe without reader says ENXIO at once.
    int fd = -1;
    if ((error = file_io::Open(target.path, O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0, fd)) != 0) {
        return error;
    }
    const sys::Calls& calls = sys::Get();
    bool wroteHere = true;
    struct stat st {};
    if (calls.fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        // A device or a pipe is written, not replaced: a plain file in its place would destroy it.
        error = file_io::WriteAll(fd, bytes);
    } else {
        target.st = st;
        // A second hard link would keep the old contents if the file were replaced.
        Outcome outcome =
            st.st_nlink > 1 ? Outcome::WriteInPlace : Replace(target, fd, bytes, written, error);
        if (outcome == Outcome::WriteInPlace) {
            error = WriteInPlace(fd, bytes, written);
        } else {
            wroteHere = false;
        }
    }
    // A failing close of the old file matters only where the new contents went through it.
    if (calls.close(fd) != 0 && wroteHere && error == 0 && errno != EINTR) {
        error = errno;
    }
    return error;
}

} // namespace jubelio
