// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a path names and how it stood when this program last read or wrote it, so that a
// later save can tell whether someone else has changed it since.
#pragma once

#include <ctime>
#include <string>
#include <sys/types.h>

struct stat;

namespace jubelio {

struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    friend bool operator==(const FileState& a, const FileState& b);
};

FileState StateOf(const struct stat& st);

// The state of the file the path leads to (through links); `exists` false when there is none
// or it cannot be looked at.
FileState CurrentState(const std::string& path);

} // namespace jubelio
