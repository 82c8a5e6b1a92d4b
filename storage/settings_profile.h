// SPDX-License-Identifier: GPL-3.0-or-later
// The settings profile, jubelio.ini: where it lives, one value read from it and one value stored
// in it. The window and the command-line modes use the same code.
#pragma once

#include <string>
#include <string_view>

namespace jubelio {

// jubelio.ini in ConfigFolder() (user_folders.h); follows the environment at every call.
std::string SettingsProfilePath();

// The value of key in section of the profile at path, blanks around it trimmed; section and key
// names match without regard to ASCII case. defaultValue when the file, section or key is missing
// or the file cannot be read.
std::string ReadProfileValue(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

// Stores value under key in section of the profile at path, keeping every other line as it was;
// creates the file and its folders when needed. An empty value is stored as such. The file is
// replaced by the safe save of register_file.h. 0, or the errno when the profile cannot be read
// or written; EINVAL when a name or the value cannot stand in an INI line (line breaks, an empty
// name, '=' in a key, ']' in a section).
int StoreProfileValue(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value);

// The language code stored in the user's profile (NUL when none is stored).
char ReadStoredLanguage();

} // namespace jubelio
