// SPDX-License-Identifier: GPL-3.0-or-later
// Small POSIX file helpers shared by the storage sources; every one reports an errno value and
// goes through the system-call table of sys_calls.h.
#pragma once

#include "storage/file_state.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace jubelio::file_io {

// The whole contents of a regular file that needs read access only; `state` (when given) gets
// the file's identity as it was read. Anything but a regular file is refused at once without
// reading, so that a pipe or a device never blocks or floods: EISDIR for a folder, EINVAL for
// the rest.
int ReadWholeFile(const std::string& path, std::string& contents, FileState* state = nullptr);

// open, going on after EINTR.
int Open(const std::string& path, int flags, mode_t mode, int& fd);

// Writes every byte, going on after short writes; ENOSPC when the device takes nothing more.
int WriteAll(int fd, std::string_view bytes);

// The same at a given offset (pwrite), leaving the file offset where it was.
int WriteAllAt(int fd, std::string_view bytes, off_t offset);

// fsync, going on after EINTR.
int Sync(int fd);

// Writes every byte, syncs and closes; closes the descriptor on failure as well.
int WriteSyncClose(int fd, std::string_view bytes);

// Makes a rename or a creation in the folder durable.
int SyncDirectory(const std::string& directory);

// The names in a folder that end in `ending` and do not begin with a dot (hidden files and the
// temporary files of a save), sorted bytewise; whatever kind of file they name.
int NamesEndingIn(const std::string& folder, std::string_view ending,
                  std::vector<std::string>& names);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string DirectoryOf(const std::string& path);

} // namespace jubelio::file_io
