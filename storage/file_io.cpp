// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX file helpers: whole reads, complete writes, syncing.
#include "storage/file_io.h"

#include "storage/sys_calls.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace jubelio::file_io {

int Open(const std::string& path, int flags, mode_t mode, int& fd) {
    for (;;) {
        fd = sys::Get().open(path.c_str(), flags, mode);
        if (fd >= 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

int ReadWholeFile(const std::string& path, std::string& contents, FileState* state) {
    contents.clear();
    int fd = -1;
    // Without O_NONBLOCK opening a pipe nobody writes to would wait for ever.
    if (int error = Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0, fd); error != 0) {
        return error;
    }
    const sys::Calls& calls = sys::Get();
    struct stat st {};
    int error = 0;
    if (calls.fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        error = EINVAL;
    }
    if (error == 0) {
        contents.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t n = calls.read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                error = errno;
                break;
            }
            if (n == 0) {
                break;
            }
            contents.append(buffer, static_cast<std::size_t>(n));
        }
    }
    calls.close(fd);
    if (error != 0) {
        contents.clear();
        return error;
    }
    if (state != nullptr) {
        *state = StateOf(st);
    }
    return 0;
}

namespace {

// Goes on after short writes and EINTR; `write(data, size, offset)` writes at `offset` bytes
// from where the writing began.
template <class Write> int WriteEvery(std::string_view bytes, Write write) {
    off_t done = 0;
    while (!bytes.empty()) {
        ssize_t n = write(bytes.data(), bytes.size(), done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        done += n;
    }
    return 0;
}

} // namespace

int WriteAll(int fd, std::string_view bytes) {
    return WriteEvery(bytes, [fd](const char* data, std::size_t size, off_t) {
        return sys::Get().write(fd, data, size);
    });
}

int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    return WriteEvery(bytes, [fd, offset](const char* data, std::size_t size, off_t done) {
        return sys::Get().pwrite(fd, data, size, offset + done);
    });
}

int Sync(int fd) {
    while (sys::Get().fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int WriteSyncClose(int fd, std::string_view bytes) {
    int error = WriteAll(fd, bytes);
    if (error == 0) {
        error = Sync(fd);
    }
    // Network file systems may report a failed write only here. EINTR leaves the descriptor
    // closed on Linux, and the data was synced above.
    if (sys::Get().close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    return error;
}

int SyncDirectory(const std::string& directory) {
    int fd = -1;
    if (Open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd) != 0) {
        // A folder we may write but not read: the file itself is synced, which is all we can do.
        return 0;
    }
    int error = Sync(fd);
    // Some file systems cannot sync a folder at all and say so with EINVAL.
    if (error == EINVAL) {
        error = 0;
    }
    sys::Get().close(fd);
    return error;
}

int NamesEndingIn(const std::string& folder, std::string_view ending,
                  std::vector<std::string>& names) {
    names.clear();
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return errno;
    }
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with('.') && name.size() > ending.size() && name.ends_with(ending)) {
            names.emplace_back(name);
        }
        errno = 0;
    }
    const int error = errno;
    closedir(dir);
    if (error != 0) {
        names.clear();
        return error;
    }
    std::sort(names.begin(), names.end());
    return 0;
}

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

} // namespace jubelio::file_io
