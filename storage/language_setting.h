// SPDX-License-Identifier: GPL-3.0-or-later
// The one stored setting, the language code, and its place in the settings profile.
#pragma once

#include <string>
#include <string_view>

namespace jubelio {

inline constexpr std::string_view kSettingsSection = "MJUB";
inline constexpr std::string_view kLanguageKey = "LANG";

// The first character of the stored value; NUL when the value is empty or missing.
char LanguageFromSetting(std::string_view value);

// One character, or an empty value for NUL.
std::string SettingFromLanguage(char code);

} // namespace jubelio
