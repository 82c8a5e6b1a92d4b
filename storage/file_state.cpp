// SPDX-License-Identifier: GPL-3.0-or-later
// File identity and state from stat.
#include "storage/file_state.h"

#include <sys/stat.h>

namespace jubelio {

// When either state has no file, the two are equal only if neither has one, and the other fields
// are ignored. Otherwise the device, inode, size and modification time (seconds and nanoseconds)
// must all match. A file replaced by a rename therefore differs even when its size and time are
// the same.
bool operator==(const FileState& a, const FileState& b) {
    if (!a.exists || !b.exists) {
        return a.exists == b.exists;
    }
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

FileState StateOf(const struct stat& st) {
    FileState state;
    state.exists = true;
    state.device = st.st_dev;
    state.inode = st.st_ino;
    state.size = st.st_size;
    state.modified = st.st_mtim;
    return state;
}

// Any failure of stat, not only a missing file, gives the default state with exists false.
FileState CurrentState(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return {};
    }
    return StateOf(st);
}

} // namespace jubelio
