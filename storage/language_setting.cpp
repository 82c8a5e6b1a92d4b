// SPDX-License-Identifier: GPL-3.0-or-later
// The language code as the settings profile stores it.
#include "storage/language_setting.h"

namespace jubelio {

char LanguageFromSetting(std::string_view value) {
    return value.empty() ? '\0' : value.front();
}

std::string SettingFromLanguage(char code) {
    return code == '\0' ? std::string() : std::string(1, code);
}

} // namespace jubelio
