// The settings profile as a plain INI file. Written by hand rather than through QSettings so
// that Windows-1252 values are stored byte for byte, names match without regard to case, and
// lines the program does not know are left exactly as they are.
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>
#include <optional>
#include <vector>

namespace jubelio::platform {

namespace {

constexpr std::string_view kFileName = "jubelio.ini";

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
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
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(trimmed.substr(1, close - 1));
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    return equals != std::string_view::npos && EqualIgnoringCase(Trim(line.substr(0, equals)), key);
}

QString ProfileFile() {
    return QFile::decodeName(QByteArray::fromStdString(ProfilePath()));
}

// The profile's lines without their LF; nullopt when the file exists but cannot be read.
std::optional<std::vector<std::string>> ReadLines() {
    QFile file(ProfileFile());
    if (!file.exists()) {
        return std::vector<std::string>{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string_view rest(content.constData(), static_cast<std::size_t>(content.size()));
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return lines;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string ProfilePath() {
    // A relative XDG_CONFIG_HOME is invalid and therefore ignored, as the XDG rules ask.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string directory;
    if (configHome != nullptr && configHome[0] == '/') {
        directory = configHome;
    } else {
        directory = QFile::encodeName(QDir::homePath()).toStdString() + "/.config";
    }
    return directory + "/" + std::string(kFileName);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
    const auto lines = ReadLines();
    if (!lines) {
        return std::string(defaultValue);
    }
    bool inSection = false;
    for (const std::string& line : *lines) {
        if (const auto name = SectionOf(line)) {
            inSection = EqualIgnoringCase(*name, section);
        } else if (inSection && IsKeyLine(line, key)) {
            return std::string(Trim(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    return std::string(defaultValue);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos) {
        return false;
    }
    auto lines = ReadLines();
    if (!lines) {
        return false;
    }
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> header;
    for (std::size_t i = 0; i < lines->size() && !header; ++i) {
        const auto name = SectionOf((*lines)[i]);
        if (name && EqualIgnoringCase(*name, section)) {
            header = i;
        }
    }
    if (header) {
        std::size_t end = *header + 1;
        while (end < lines->size() && !SectionOf((*lines)[end])) {
            ++end;
        }
        bool replaced = false;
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
        if (!lines->empty() && !Trim(lines->back()).empty()) {
            lines->emplace_back();
        }
        std::string sectionLine(1, '[');
        sectionLine.append(section).append(1, ']');
        lines->push_back(std::move(sectionLine));
        lines->push_back(entry);
    }

    QByteArray content;
    for (const std::string& line : *lines) {
        content.append(line.data(), static_cast<qsizetype>(line.size()));
        content.append('\n');
    }
    const QString file = ProfileFile();
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace jubelio::platform
