// The window's profile is the settings file of storage/settings_profile.h, read and saved by the
// same code as the command line's.
#include "platform/profile.h"

#include "storage/settings_profile.h"

namespace jubelio::platform {

std::string ProfilePath() {
    return SettingsProfilePath();
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
    return ReadProfileValue(ProfilePath(), section, key, defaultValue);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return WriteProfileValue(ProfilePath(), section, key, value);
}

} // namespace jubelio::platform
