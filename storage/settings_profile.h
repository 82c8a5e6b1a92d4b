// Reading the settings profile without a window: where jubelio.ini lives and one value from it,
// by the same rules the window's profile uses, so the command-line modes see the same language.
#pragma once

#include <string>
#include <string_view>

namespace jubelio {

// $XDG_CONFIG_HOME/jubelio.ini when that variable holds an absolute path, else
// ~/.config/jubelio.ini; follows the environment at every call.
std::string SettingsProfilePath();

// The value of key in section of the profile at path, blanks around it trimmed; section and key
// names match without regard to ASCII case. defaultValue when the file, section or key is missing
// or the file cannot be read.
std::string ReadProfileValue(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

// The language code stored in the user's profile (NUL when none is stored).
char ReadStoredLanguage();

} // namespace jubelio
