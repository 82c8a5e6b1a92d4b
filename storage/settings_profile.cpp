// The settings profile read as plain lines, byte for byte, as the window writes it.
#include "storage/settings_profile.h"

#include "storage/file_io.h"
#include "storage/language_setting.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace jubelio {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

} // namespace

std::string SettingsProfilePath() {
    // A relative XDG_CONFIG_HOME is invalid and therefore ignored, as the XDG rules ask.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string directory = configHome != nullptr && configHome[0] == '/'
                                      ? std::string(configHome)
                                      : HomeDirectory() + "/.config";
    return directory + "/jubelio.ini";
}

std::string ReadProfileValue(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue) {
    std::string contents;
    if (file_io::ReadWholeFile(path, contents) != 0) {
        return std::string(defaultValue);
    }
    bool inSection = false;
    std::string_view rest = contents;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() == '[' &&
            trimmed.find(']') != std::string_view::npos) {
            inSection = EqualIgnoringCase(Trim(trimmed.substr(1, trimmed.find(']') - 1)), section);
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string_view::npos &&
            EqualIgnoringCase(Trim(line.substr(0, equals)), key)) {
            return std::string(Trim(line.substr(equals + 1)));
        }
    }
    return std::string(defaultValue);
}

char ReadStoredLanguage() {
    return LanguageFromSetting(
        ReadProfileValue(SettingsProfilePath(), kSettingsSection, kLanguageKey, ""));
}

} // namespace jubelio
