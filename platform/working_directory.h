// SPDX-License-Identifier: GPL-3.0-or-later
// The process's working directory, and how the program's paths become files: a path that
// begins with a drive letter names a removable medium, every other path is opened as given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::platform {

// The working directory as the file system names it: its own bytes, whatever characters they
// stand for. nullopt only when the system cannot give it (a removed folder, a name too long).
// This is the form to remember a directory in, to come back to it later.
std::optional<std::string> GetWorkingDirectoryName();

// Changes the working directory to one named in file-system bytes; false when that fails.
bool SetWorkingDirectoryName(const std::string& name);

// The working directory as UTF-8 text, for showing; nullopt when it cannot be obtained or its
// name is not UTF-8.
std::optional<std::string> GetCurrentDirectory();

// Changes the working directory to a path; false when that fails.
bool SetCurrentDirectory(std::string_view directory);

// Where a path of the program leads: a file name to open (file-system bytes), or the errno
// value that opening it fails with.
struct ResolvedPath {
    std::string fileName;
    int error = 0;

    bool ok() const { return error == 0; }
};

// Drive letters A and B stand for the first mounted removable medium: "A:\data.jub" becomes
// "<medium>/data.jub", backslashes become slashes. With no medium, and for every other drive
// letter, the result is ENOMEDIUM. Any other path is kept as it is (relative ones to the working
// directory) and only converted to a file name.
ResolvedPath ResolvePath(std::string_view path);

// The medium behind drives A and B (file-system bytes): the first directory, by name, under
// /media/$USER, then /run/media/$USER, then /media, that is a mount point; nullopt when none is.
std::optional<std::string> FindRemovableMedium();

// Tests look for media under roots of their own instead; unless requireMountPoint is set, every
// directory under such a root counts as a medium. nullopt gives back the system's roots.
void SetMediaRootsForTesting(std::optional<std::vector<std::string>> roots,
                             bool requireMountPoint = false);

} // namespace jubelio::platform
