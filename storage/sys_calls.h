// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls storage makes, reached through one table so that tests can make any of them
// fail (EINTR, short writes, a full disk, an I/O error) and see what the user is told.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace jubelio::sys {

struct Calls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, size_t size);
    ssize_t (*write)(int fd, const void* buffer, size_t size);
    ssize_t (*pwrite)(int fd, const void* buffer, size_t size, off_t offset);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*fstat)(int fd, struct stat* st);
    int (*ftruncate)(int fd, off_t length);
    // Linux fallocate: reserves space for a file's blocks.
    int (*fallocate)(int fd, int mode, off_t offset, off_t length);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fchmod)(int fd, mode_t mode);
    ssize_t (*flistxattr)(int fd, char* names, size_t size);
    ssize_t (*fgetxattr)(int fd, const char* name, void* value, size_t size);
    int (*fsetxattr)(int fd, const char* name, const void* value, size_t size, int flags);
    // Linux syncfs: writes every file of the file system that holds `fd` to disk.
    int (*syncfs)(int fd);
};

// The table in use: the real calls unless a test has put its own in place.
const Calls& Get();
// The real calls, for an override that fails some and passes the rest on.
const Calls& Real();

// Puts a table in place for its lifetime.
class Override {
public:
    explicit Override(const Calls& calls);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    const Calls* m_previous;
};

} // namespace jubelio::sys
