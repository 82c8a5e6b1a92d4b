// SPDX-License-Identifier: GPL-3.0-or-later
// The settings profile read and written as plain lines, byte for byte: Windows-1252 values are
// stored as they are, names match without regard to case, and lines the program does not know
// are left exactly as they are.
#include "storage/settings_profile.h"

#include "storage/file_io.h"
#include "storage/language_setting.h"
#include "storage/register_file.h"
#include "storage/user_folders.h"

#include <cerrno>
#include <optional>
#include <vector>

namespace jubelio {

namespace {

// Strips spaces, tabs and CR from both ends. CR is included because ReadLines splits only at LF,
// so every line of a CR LF file keeps a trailing CR. A line of blanks alone gives an empty view.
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

// Only ASCII letters are folded by LowerAscii. Windows-1252 bytes above 0x7F must match exactly,
// so "É" and "é" differ.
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

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    // Anything after the first ']' is ignored: "[ Main ] ; note" gives "Main". A '[' line without
    // ']' is not a header.
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(trimmed.substr(1, close - 1));
}

// Splits at the first '=' and trims the name, so " Lang = de" matches key "lang". A line without
// '=' never matches.
bool IsKeyLine(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    return equals != std::string_view::npos && EqualIgnoringCase(Trim(line.substr(0, equals)), key);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The profile's lines without their LF: none for a missing file, nullopt for one that exists
// but cannot be read (its errno in `error` when asked for).
std::optional<std::vector<std::string>> ReadLines(const std::string& path, int* error = nullptr) {
    std::string contents;
    if (const int failure = file_io::ReadWholeFile(path, contents); failure != 0) {
        // A missing profile reads as empty. Reads then fall back to their defaults, and
        // StoreProfileValue creates the file.
        if (failure == ENOENT) {
            return std::vector<std::string>{};
        }
        if (error != nullptr) {
            *error = failure;
        }
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string_view rest = contents;
    // A final LF adds no empty last line, so "a\nb\n" and "a\nb" both give {"a","b"}. Inner blank
    // lines are kept as empty strings.
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return lines;
}

} // namespace

std::string SettingsProfilePath() {
    return ConfigFolder() + "/jubelio.ini";
}

std::string ReadProfileValue(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue) {
    const auto lines = ReadLines(path);
    if (!lines) {
        return std::string(defaultValue);
    }
    // inSection is set again at every header. A key in a later block with the same section name is
    // found when an earlier block lacks it. The first match wins.
    bool inSection = false;
    for (const std::string& line : *lines) {
        if (const auto name = SectionOf(line)) {
            inSection = EqualIgnoringCase(*name, section);
        } else if (inSection && IsKeyLine(line, key)) {
            // The value runs from the first '=', so "k=a=b" gives "a=b".
            return std::string(Trim(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    return std::string(defaultValue);
}

int StoreProfileValue(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value) {
    // These checks keep the entry one parsable line. A line break would split it, ']' would end
    // the header early, and '=' in the key would make IsKeyLine see a shorter name.
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos) {
        return EINVAL;
    }
    int readError = 0;
    auto lines = ReadLines(path, &readError);
    if (!lines) {
        return readError;
    }
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> header;
    // Only the first matching header counts. Later blocks of the same name are left as they are.
    for (std::size_t i = 0; i < lines->size() && !header; ++i) {
        const auto name = SectionOf((*lines)[i]);
        if (name && EqualIgnoringCase(*name, section)) {
            header = i;
        }
    }
    if (header) {
        // The section runs up to the next header or the end of the file.
        std::size_t end = *header + 1;
        while (end < lines->size() && !SectionOf((*lines)[end])) {
            ++end;
        }
        bool replaced = false;
        // insertAt follows the last non-blank line of the section. With "[S]","a=1","","[T]" the
        // new entry goes in at index 2, before the blank line that parts the sections.
        std::size_t insertAt = *header + 1;
        for (std::size_t i = *header + 1; i < end && !replaced; ++i) {
            if (IsKeyLine((*lines)[i], key)) {
                (*lines)[i] = entry;
                replaced = true;
            } else if (!Trim((*lines)[i]).empty()) {
                insertAt = i + 1;
            }
        }
        if (!replaced) {
            lines->insert(lines->begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
        }
    } else {
        // Adds a blank separator line before the new header, unless the file is empty or already
        // ends in a blank line.
        if (!lines->empty() && !Trim(lines->back()).empty()) {
            lines->emplace_back();
        }
        std::string sectionLine(1, '[');
        sectionLine.append(section).append(1, ']');
        lines->push_back(std::move(sectionLine));
        lines->push_back(entry);
    }

    std::string content;
    // Every line gets an LF. Lines read from a CR LF file still hold their CR, so they are written
    // back unchanged. The new entry itself ends in LF only.
    for (const std::string& line : *lines) {
        content += line;
        content += '\n';
    }
    const std::string folder = file_io::DirectoryOf(path);
    // Only an absolute folder is created, with 0777 less the umask.
    if (folder.starts_with('/')) {
        if (const int error = MakeFolders(folder, 0777); error != 0) {
            return error;
        }
    }
    return SaveFileSafely(path, content);
}

char ReadStoredLanguage() {
    return LanguageFromSetting(
        ReadProfileValue(SettingsProfilePath(), kSettingsSection, kLanguageKey, ""));
}

} // namespace jubelio
