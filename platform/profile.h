// The program's settings profile: an INI file named after the program, jubelio.ini, in the
// user's configuration directory ($XDG_CONFIG_HOME, by default ~/.config). The file itself is
// storage's (storage/settings_profile.h); these are the window's names for it.
#pragma once

#include <string>
#include <string_view>

namespace jubelio::platform {

// The value of key in section, or defaultValue when the profile, the section or the key is
// missing. Section and key names match without regard to ASCII case; blanks around the key
// and the value do not count. Values are Windows-1252 bytes, stored as they are.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue);

// Stores value under key in section, keeping every other line of the profile as it was; creates
// the file and its directory when needed. An empty value is stored as such. The file is
// replaced only once the new content is completely written and synced. Returns false when the
// profile cannot be written, or when a name or the value cannot stand in an INI line (line breaks,
// an empty name, '=' in a key, ']' in a section).
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

// Where the profile lives (file-system bytes); follows $XDG_CONFIG_HOME at every call.
std::string ProfilePath();

} // namespace jubelio::platform
