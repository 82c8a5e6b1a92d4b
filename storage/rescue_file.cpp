// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file: where the register goes when it cannot be saved on closing.
#include "storage/register_file.h"

#include "storage/file_io.h"
#include "storage/sys_calls.h"
#include "storage/user_folders.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jubelio {

namespace {

// How many numbered names one time stamp may take before the write gives up with EEXIST.
constexpr int kNameAttempts = 1000;

// Local time to the second; two rescue files written within the same second differ only by the
// numbered suffix.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

} // namespace

// An empty data folder gives an empty result, which WriteRescueFile reports as ENOENT.
std::string RescueDirectory() {
    const std::string data = DataFolder();
    return data.empty() ? data : data + "/jubelio";
}

RescueResult WriteRescueFile(std::string_view bytes) {
    return WriteRescueFile(bytes, "data.jub");
}

RescueResult WriteRescueFile(std::string_view bytes, std::string_view fileName) {
    RescueResult result;
    const std::string directory = RescueDirectory();
    if (directory.empty()) {
        result.error = ENOENT;
        return result;
    }
    if ((result.error = MakeFolders(directory, 0700)) != 0) {
        return result;
    }
    // "name.ext" becomes name-DATE-TIME.ext; a leading dot is no extension.
    const std::size_t dot = fileName.rfind('.');
    // The split is at the last dot: "backup.tar.gz" keeps "backup.tar" as its stem and ".gz" as
    // its extension, while ".profile" is kept whole with no extension.
    const std::size_t split = dot == std::string_view::npos || dot == 0 ? fileName.size() : dot;
    const std::string stem =
        directory + "/" + std::string(fileName.substr(0, split)) + "-" + TimeStamp();
    const std::string extension(fileName.substr(split));
    for (int n = 0; n < kNameAttempts; ++n) {
        std::string path = stem + (n == 0 ? std::string() : "-" + std::to_string(n)) + extension;
        int fd = -1;
        // O_EXCL makes an existing name fail with EEXIST, so the next numbered name is tried and
        // no earlier file is replaced; the mode is 0666 less the umask.
        if (int error = file_io::Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666, fd);
            error != 0) {
            if (error == EEXIST) {
                continue;
            }
            result.error = error;
            return result;
        }
        result.error = file_io::WriteSyncClose(fd, bytes);
        // A file that could not be written and synced whole is removed, so no incomplete rescue
        // file is left behind.
        if (result.error != 0) {
            sys::Get().unlink(path.c_str());
            return result;
        }
        // The bytes are on disk; a folder that cannot be synced is no reason to throw them away.
        file_io::SyncDirectory(directory);
        result.path = path;
        return result;
    }
    result.error = EEXIST;
    return result;
}

// The copy is named after data.jub whatever the name at `path`; a read failure returns its errno
// with an empty path.
RescueResult RescueCopyOf(const std::string& path) {
    std::string bytes;
    if (int error = file_io::ReadWholeFile(path, bytes); error != 0) {
        return {error, {}};
    }
    return WriteRescueFile(bytes);
}

} // namespace jubelio
