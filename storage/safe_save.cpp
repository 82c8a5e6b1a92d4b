// Replacing a file only once its new contents are completely on disk.
#include "storage/register_file.h"

#include "storage/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jubelio {

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int kMaxLinks = 40;
constexpr int kTempNameAttempts = 100;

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

// A device or a pipe is written in place: replacing it by a plain file would destroy it.
int WriteInPlace(const std::string& path, std::string_view bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = file_io::WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Creates the temporary file beside the target. Mode 0666 lets the umask decide, as for any new
// file.
int CreateTemporary(const std::string& directory, std::string& tempPath, int& fd) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = directory + "/.jubelio-save-" + std::to_string(getpid()) + "-" +
                   std::to_string(++serial);
        fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Gives the new file the old one's owner and permission bits. File systems without Unix
// permissions (a FAT stick) refuse the change; there the bits are the mount's anyway.
int KeepOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (fstat(fd, &now) != 0) {
        return errno;
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        // Only root or a member of the group may do this; otherwise the file becomes ours.
        [[maybe_unused]] int ignored = fchown(fd, old.st_uid, old.st_gid);
    }
    mode_t wanted = old.st_mode & 07777;
    if ((now.st_mode & 07777) != wanted && fchmod(fd, wanted) != 0 && errno != EPERM &&
        errno != EOPNOTSUPP) {
        return errno;
    }
    return 0;
}

} // namespace

int SaveFileSafely(const std::string& path, std::string_view bytes) {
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
    if (target.exists && !S_ISREG(target.st.st_mode) && !S_ISDIR(target.st.st_mode)) {
        return WriteInPlace(target.path, bytes);
    }

    const std::string directory = file_io::DirectoryOf(target.path);
    std::string tempPath;
    int fd = -1;
    if (int error = CreateTemporary(directory, tempPath, fd); error != 0) {
        return error;
    }
    int error = target.exists ? KeepOwnerAndMode(fd, target.st) : 0;
    if (error != 0) {
        close(fd);
    } else {
        error = file_io::WriteSyncClose(fd, bytes);
    }
    if (error == 0 && rename(tempPath.c_str(), target.path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(tempPath.c_str());
        return error;
    }
    return file_io::SyncDirectory(directory);
}

} // namespace jubelio
