// SPDX-License-Identifier: GPL-3.0-or-later
// The working directory and the drive-letter rule for paths.
#include "platform/working_directory.h"

#include "platform/file_name.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace jubelio::platform {

namespace {

// The directories searched for media, in order, and whether a directory under them must be a mount
// point to count.
struct MediaRoots {
    std::vector<std::string> roots;
    bool requireMountPoint = true;
};

// Set and cleared only by SetMediaRootsForTesting. While it is empty, FindRemovableMedium uses
// SystemRoots.
std::optional<MediaRoots>& TestingRoots() {
    static std::optional<MediaRoots> roots;
    return roots;
}

// $USER when set and non-empty, otherwise the password entry of the real user id. It is empty when
// neither gives a name, and SystemRoots then searches only /media.
std::string UserName() {
    if (const char* user = std::getenv("USER"); user != nullptr && user[0] != '\0') {
        return user;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr) {
        return entry->pw_name;
    }
    return {};
}

MediaRoots SystemRoots() {
    MediaRoots system;
    const std::string user = UserName();
    if (!user.empty()) {
        system.roots.push_back("/media/" + user);
        system.roots.push_back("/run/media/" + user);
    }
    system.roots.push_back("/media");
    return system;
}

// canonicalFilePath resolves symlinks and is empty for a path that does not exist. A directory is
// a mount point when the storage holding it has that directory as its root path.
bool IsMountPoint(const std::string& directory) {
    const QString path =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(directory))).canonicalFilePath();
    if (path.isEmpty()) {
        return false;
    }
    const QStorageInfo storage(path);
    return storage.isValid() && storage.rootPath() == path;
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// The native bytes, with no conversion. This is the form that SetWorkingDirectoryName takes back.
std::optional<std::string> GetWorkingDirectoryName() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        return std::nullopt;
    }
    return current.native();
}

bool SetWorkingDirectoryName(const std::string& name) {
    return chdir(name.c_str()) == 0;
}

std::optional<std::string> GetCurrentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        return std::nullopt;
    }
    return FromFileName(current.native());
}

bool SetCurrentDirectory(std::string_view directory) {
    return chdir(std::string(directory).c_str()) == 0;
}

// Roots are tried in order. Within a root, directory names are sorted bytewise, so the result does
// not depend on listing order. A missing or unreadable root ends its loop through the error code
// and is skipped, and an entry whose type cannot be read is not counted.
std::optional<std::string> FindRemovableMedium() {
    const MediaRoots media = TestingRoots() ? *TestingRoots() : SystemRoots();
    for (const std::string& root : media.roots) {
        std::error_code error;
        std::vector<std::string> names;
        for (std::filesystem::directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code entryError;
            if (it->is_directory(entryError)) {
                names.push_back(it->path().filename().native());
            }
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string candidate = root + "/" + name;
            if (!media.requireMountPoint || IsMountPoint(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

void SetMediaRootsForTesting(std::optional<std::vector<std::string>> roots,
                             bool requireMountPoint) {
    if (roots) {
        TestingRoots() = MediaRoots{std::move(*roots), requireMountPoint};
    } else {
        TestingRoots().reset();
    }
}

// Example: "A:\data\x.jub" with the medium /media/u/STICK gives rest "data/x.jub" and the file
// "/media/u/STICK/data/x.jub". "A:" alone gives the medium itself, "C:x" gives ENOMEDIUM, and
// "1:x" is no drive path and stays as given.
ResolvedPath ResolvePath(std::string_view path) {
    if (path.size() < 2 || path[1] != ':' || !IsDriveLetter(path[0])) {
        return {std::string(path), 0};
    }
    const char drive = path[0];
    if (drive != 'A' && drive != 'a' && drive != 'B' && drive != 'b') {
        return {{}, ENOMEDIUM};
    }
    const std::optional<std::string> medium = FindRemovableMedium();
    if (!medium) {
        return {{}, ENOMEDIUM};
    }
    std::string rest(path.substr(2));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // Drive-relative ("A:data.jub") and rooted ("A:\data.jub") paths both start at the medium's
    // top, which is the only directory the drive has.
    rest.erase(0, rest.find_first_not_of('/'));
    std::string fileName = *medium;
    if (!rest.empty()) {
        fileName.append(1, '/').append(rest);
    }
    return {fileName, 0};
}

} // namespace jubelio::platform
