// Folded lines are unfolded first; a QUOTED-PRINTABLE value of vCard 2.1 goes on across lines
// that end in '=' (a soft line break). Property names and parameters match without regard to
// case; a group prefix ("item1.") is ignored.
#include "cli/vcard_reader.h"

#include "core/calendar.h"
#include "core/utf8.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace jubelio::cli {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Physical lines without their CR LF or LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

struct Property {
    std::string name;                // upper case, without group
    std::vector<std::string> params; // upper case, as written ("ENCODING=QUOTED-PRINTABLE")
    std::string value;
};

bool HasQuotedPrintable(std::string_view head) {
    return Upper(head).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Logical lines: folded continuations (starting with a blank or tab) joined to their line, and
// quoted-printable soft line breaks joined as well.
std::vector<std::string> Unfold(std::string_view text) {
    std::vector<std::string> logical;
    bool softBreak = false;
    for (std::string_view line : SplitLines(text)) {
        if (softBreak && !logical.empty()) {
            logical.back().pop_back(); // the '='
            logical.back().append(line);
        } else if (!logical.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            logical.back().append(line.substr(1));
        } else {
            logical.emplace_back(line);
        }
        const std::string& current = logical.back();
        const auto colon = current.find(':');
        softBreak = colon != std::string::npos &&
                    HasQuotedPrintable(std::string_view(current).substr(0, colon)) &&
                    current.ends_with('=');
    }
    return logical;
}

std::optional<Property> SplitProperty(std::string_view line) {
    // The name and parameters end at the first ':' outside a quoted parameter value.
    bool quoted = false;
    std::size_t colon = std::string_view::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    Property property;
    std::string_view head = line.substr(0, colon);
    property.value = std::string(line.substr(colon + 1));
    std::size_t start = 0;
    bool first = true;
    while (start <= head.size()) {
        auto end = head.find(';', start);
        const std::string_view part = head.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (first) {
            const auto dot = part.rfind('.');
            property.name = Upper(dot == std::string_view::npos ? part : part.substr(dot + 1));
            first = false;
        } else {
            property.params.push_back(Upper(part));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return property;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string DecodeQuotedPrintable(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
            HexValue(value[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2])));
            i += 2;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

// Backslash escapes of TEXT values: \n, \, \; \\.
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            out.push_back(next == 'n' || next == 'N' ? ' ' : next);
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

// The value in UTF-8 after its encoding and character set; nullopt when either is unknown.
std::optional<std::string> DecodedValue(const Property& property) {
    std::string bytes = property.value;
    std::string charset = "UTF-8";
    for (const std::string& param : property.params) {
        if (param == "QUOTED-PRINTABLE" || param == "ENCODING=QUOTED-PRINTABLE") {
            bytes = DecodeQuotedPrintable(bytes);
        } else if (param == "BASE64" || param == "ENCODING=BASE64" || param == "ENCODING=B") {
            return std::nullopt;
        } else if (param.starts_with("CHARSET=")) {
            charset = param.substr(8);
        }
    }
    if (charset == "UTF-8" || charset == "US-ASCII") {
        return bytes;
    }
    if (charset == "WINDOWS-1252" || charset == "CP1252") {
        return Utf8FromCp1252(bytes);
    }
    const auto encoding = QStringConverter::encodingForName(charset.c_str());
    if (!encoding) {
        return std::nullopt;
    }
    QStringDecoder decoder(*encoding);
    const QString decoded = decoder(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return decoded.toUtf8().toStdString();
}

// N is family;given;additional;prefixes;suffixes: the name as it is said.
std::string NameFromN(std::string_view value) {
    std::vector<std::string> parts;
    std::string current;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            current.push_back(value[i]);
            current.push_back(value[++i]);
        } else if (value[i] == ';') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(value[i]);
        }
    }
    parts.push_back(current);
    parts.resize(5);
    std::string name;
    for (std::size_t index : {3u, 1u, 2u, 0u, 4u}) {
        const std::string part = Unescape(parts[index]);
        if (!part.empty()) {
            name += (name.empty() ? "" : " ") + part;
        }
    }
    return name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<std::vector<VCardContact>> ReadVCards(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const std::vector<std::string> lines = Unfold(text);
    std::vector<VCardContact> contacts;
    bool seenFirst = false;
    bool inCard = false;
    std::optional<std::string> fn;
    std::optional<std::string> n;
    bool fnDecoded = true;
    bool nDecoded = true;
    VCardContact card;
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        const auto property = SplitProperty(line);
        const bool begin =
            property && property->name == "BEGIN" && Upper(property->value) == "VCARD";
        if (!seenFirst && !begin) {
            return std::nullopt;
        }
        seenFirst = true;
        if (!property) {
            continue;
        }
        if (begin) {
            inCard = true;
            card = {};
            fn.reset();
            n.reset();
            fnDecoded = nDecoded = true;
        } else if (!inCard) {
            continue;
        } else if (property->name == "END" && Upper(property->value) == "VCARD") {
            if (fn && !fn->empty()) {
                card.name = *fn;
                card.nameDecoded = fnDecoded;
            } else if (n) {
                card.name = *n;
                card.nameDecoded = nDecoded;
            }
            contacts.push_back(card);
            inCard = false;
        } else if (property->name == "FN" && !fn) {
            const auto value = DecodedValue(*property);
            fnDecoded = value.has_value();
            fn = value ? Unescape(*value) : property->value;
        } else if (property->name == "N" && !n) {
            const auto value = DecodedValue(*property);
            nDecoded = value.has_value();
            n = NameFromN(value ? *value : property->value);
        } else if (property->name == "BDAY" && card.birthday.empty()) {
            card.birthday = property->value;
        }
    }
    if (!seenFirst) {
        return std::nullopt;
    }
    return contacts;
}

std::optional<BirthDate> ParseBirthDate(std::string_view value) {
    const auto time = value.find('T');
    std::string_view date = value.substr(0, time);
    while (!date.empty() && (date.back() == ' ' || date.back() == '\t')) {
        date.remove_suffix(1);
    }
    BirthDate birth;
    std::string compact;
    if (date.starts_with("--")) {
        date.remove_prefix(2);
        for (char c : date) {
            if (c != '-') {
                compact.push_back(c);
            }
        }
        if (compact.size() != 4 || !AllDigits(compact) ||
            !(date.size() == 4 || (date.size() == 5 && date[2] == '-'))) {
            return std::nullopt;
        }
        birth.month = Digits(std::string_view(compact).substr(0, 2));
        birth.day = Digits(std::string_view(compact).substr(2, 2));
    } else {
        const bool dashed = date.size() == 10 && date[4] == '-' && date[7] == '-';
        if (dashed) {
            compact = std::string(date.substr(0, 4)) + std::string(date.substr(5, 2)) +
                      std::string(date.substr(8, 2));
        } else {
            compact = std::string(date);
        }
        if (compact.size() != 8 || !AllDigits(compact)) {
            return std::nullopt;
        }
        birth.year = Digits(std::string_view(compact).substr(0, 4));
        birth.month = Digits(std::string_view(compact).substr(4, 2));
        birth.day = Digits(std::string_view(compact).substr(6, 2));
        birth.hasYear = true;
    }
    const int lengthYear = birth.hasYear ? birth.year : 4;
    if (birth.month < 1 || birth.month > 12 || birth.day < 1 ||
        birth.day > MonthLength(lengthYear, birth.month)) {
        return std::nullopt;
    }
    return birth;
}

} // namespace jubelio::cli
