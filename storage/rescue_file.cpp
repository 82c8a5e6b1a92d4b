// The rescue file: where the register goes when it cannot be saved on closing.
#include "storage/register_file.h"

#include "storage/file_io.h"
#include "storage/sys_calls.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jubelio {

namespace {

constexpr int kNameAttempts = 1000;

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

// Creates every missing folder of an absolute path; new ones are private to the user.
int MakeDirectories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos) {
            return 0;
        }
    }
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

} // namespace

std::string RescueDirectory() {
    // Relative values are to be ignored, so that the folder does not depend on the working one.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base = dataHome != nullptr && dataHome[0] == '/'
                           ? std::string(dataHome)
                           : HomeDirectory() + "/.local/share";
    if (!base.starts_with('/')) {
        return {};
    }
    return base + "/jubelio";
}

RescueResult WriteRescueFile(std::string_view bytes) {
    RescueResult result;
    const std::string directory = RescueDirectory();
    if (directory.empty()) {
        result.error = ENOENT;
        return result;
    }
    if ((result.error = MakeDirectories(directory)) != 0) {
        return result;
    }
    const std::string stem = directory + "/data-" + TimeStamp();
    for (int n = 0; n < kNameAttempts; ++n) {
        std::string path = stem + (n == 0 ? std::string() : "-" + std::to_string(n)) + ".jub";
        int fd = -1;
        if (int error = file_io::Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666, fd);
            error != 0) {
            if (error == EEXIST) {
                continue;
            }
            result.error = error;
            return result;
        }
        result.error = file_io::WriteSyncClose(fd, bytes);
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

RescueResult RescueCopyOf(const std::string& path) {
    std::string bytes;
    if (int error = file_io::ReadWholeFile(path, bytes); error != 0) {
        return {error, {}};
    }
    return WriteRescueFile(bytes);
}

} // namespace jubelio
