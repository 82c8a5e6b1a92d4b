// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over the text, in time linear in its size. Physical lines end at LF, CR LF, CR CR LF
// (iOS) or a lone CR. They are joined into logical lines: a folded continuation (starting with a
// blank or tab) and a line after a quoted-printable soft line break ('=' at the end of a vCard
// 2.1 value) belong to the line before. Property names and parameters match without regard to
// case; a group prefix ("item1.") is ignored. Cards may nest (a 2.1 AGENT holds a whole card):
// each BEGIN:VCARD opens a card and each END:VCARD closes the innermost open one, so a card that
// never ends (a file cut off, a card without its END) is told apart from the cards after it.
#include "storage/vcard_reader.h"

#include "core/outside_text.h"
#include "core/utf8.h"
#include "storage/charset_decoder.h"
#include "storage/file_io.h"

#include <algorithm>
#include <cctype>

namespace jubelio {

namespace {

char UpperChar(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperChar);
    return out;
}

bool EqualsUpper(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() &&
           std::equal(text.begin(), text.end(), upper.begin(),
                      [](char a, char b) { return UpperChar(a) == b; });
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The physical lines of a text, without their line ends, numbered from 1.
class PhysicalLines {
public:
    explicit PhysicalLines(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& line) {
        if (m_pos >= m_text.size()) {
            return false;
        }
        const std::size_t end = m_text.find_first_of("\r\n", m_pos);
        if (end == std::string_view::npos) {
            line = m_text.substr(m_pos);
            m_pos = m_text.size();
        } else {
            line = m_text.substr(m_pos, end - m_pos);
            m_pos = end + 1;
            if (m_text[end] == '\r') {
                if (m_text.substr(m_pos, 1) == "\n") {
                    m_pos += 1;
                } else if (m_text.substr(m_pos, 2) == "\r\n") {
                    m_pos += 2;
                }
            }
        }
        ++m_number;
        return true;
    }

    int Number() const { return m_number; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_number = 0;
};

// A logical line as it grows. The search for the colon that ends its name and parameters goes
// on where it stopped, so that a long folded head costs one pass.
class LogicalLine {
public:
    void Start(std::string_view line, int number) {
        m_text.assign(line);
        m_number = number;
        m_scanned = 0;
        m_quoted = false;
        m_colon = std::string::npos;
        m_quotedPrintable = false;
    }
    void Append(std::string_view more) { m_text.append(more); }
    void DropLast() { m_text.pop_back(); }

    const std::string& Text() const { return m_text; }
    int Number() const { return m_number; }

    // Where the head ends: the first ':' outside a quoted parameter value; npos when none yet.
    std::size_t Colon() {
        for (; m_colon == std::string::npos && m_scanned < m_text.size(); ++m_scanned) {
            const char c = m_text[m_scanned];
            if (c == '"') {
                m_quoted = !m_quoted;
            } else if (c == ':' && !m_quoted) {
                m_colon = m_scanned;
                m_quotedPrintable =
                    Upper(std::string_view(m_text).substr(0, m_colon)).find("QUOTED-PRINTABLE") !=
                    std::string::npos;
            }
        }
        return m_colon;
    }

    // The value is quoted-printable and ends in '=': the next physical line goes on with it.
    bool SoftBreak() {
        return Colon() != std::string::npos && m_quotedPrintable && m_text.ends_with('=');
    }

private:
    std::string m_text;
    int m_number = 0;
    std::size_t m_scanned = 0;
    bool m_quoted = false;
    std::size_t m_colon = std::string::npos;
    bool m_quotedPrintable = false;
};

struct Property {
    std::string name;                // upper case, without group
    std::vector<std::string> params; // upper case, as written ("ENCODING=QUOTED-PRINTABLE")
    std::string_view value;
};

Property SplitProperty(std::string_view line, std::size_t colon) {
    Property property;
    const std::string_view head = line.substr(0, colon);
    property.value = line.substr(colon + 1);
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] == '"') {
            quoted = !quoted;
        }
        if (i < head.size() && (head[i] != ';' || quoted)) {
            continue;
        }
        const std::string_view part = head.substr(start, i - start);
        if (start == 0) {
            const auto dot = part.rfind('.');
            property.name = Upper(dot == std::string_view::npos ? part : part.substr(dot + 1));
        } else {
            property.params.push_back(Upper(TrimBlanks(part)));
        }
        start = i + 1;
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
    out.reserve(value.size());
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

// The backslash pairs of a TEXT value: \n and \N are a line break, \, \; and \\ the character
// itself. Any other pair stays as it stands, so that "C:\Users" keeps its backslash.
std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == 'n' || next == 'N') {
                out.push_back('\n');
                ++i;
                continue;
            }
            if (next == ',' || next == ';' || next == '\\') {
                out.push_back(next);
                ++i;
                continue;
            }
        }
        out.push_back(value[i]);
    }
    return out;
}

// N is family;given;additional;prefixes;suffixes: the name as it is said.
std::string NameFromN(std::string_view value) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] == '\\') {
            ++i; // an escaped character never separates
        } else if (i == value.size() || value[i] == ';') {
            parts.push_back(value.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.resize(std::max<std::size_t>(parts.size(), 5));
    std::string name;
    for (std::size_t index : {3u, 1u, 2u, 0u, 4u}) {
        const std::string part = Unescape(parts[index]);
        if (!part.empty()) {
            name += (name.empty() ? "" : " ") + part;
        }
    }
    return name;
}

// A name as the card gives it, in UTF-8, or its bytes when they could not be decoded.
struct NameValue {
    std::string text;
    bool decoded = true;
};

// The value in UTF-8 after its encoding and character set; nullopt when either is not
// understood. Without a CHARSET the value is UTF-8 when it is valid UTF-8, else Windows-1252.
std::optional<std::string> DecodedValue(const Property& property, CharsetDecoder& charsets) {
    std::string bytes(property.value);
    std::optional<std::string> charset;
    for (const std::string& param : property.params) {
        if (param == "QUOTED-PRINTABLE" || param == "ENCODING=QUOTED-PRINTABLE") {
            bytes = DecodeQuotedPrintable(bytes);
        } else if (param == "BASE64" || param == "ENCODING=BASE64" || param == "ENCODING=B") {
            return std::nullopt;
        } else if (param.starts_with("CHARSET=")) {
            std::string_view name = TrimBlanks(std::string_view(param).substr(8));
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
                name = name.substr(1, name.size() - 2);
            }
            charset = std::string(name);
        }
    }
    if (charset) {
        return charsets.ToUtf8(*charset, bytes);
    }
    if (IsUtf8(bytes)) {
        return bytes;
    }
    return Utf8FromCp1252(bytes);
}

NameValue NameOf(const Property& property, CharsetDecoder& charsets, bool structured) {
    const auto value = DecodedValue(property, charsets);
    if (!value) {
        return {ShowableText(property.value), false};
    }
    return {structured ? NameFromN(*value) : Unescape(*value), true};
}

// A card between its BEGIN:VCARD and its END:VCARD.
struct OpenCard {
    std::size_t index = 0; // its place among the contacts
    std::optional<NameValue> fn;
    std::optional<NameValue> n;
};

// The formatted name when it is there and decoded, else the name from N; a name that could not
// be decoded only when there is no other.
void PutName(VCardContact& contact, const OpenCard& card) {
    const auto usable = [](const std::optional<NameValue>& name, bool decoded) {
        return name && !name->text.empty() && name->decoded == decoded;
    };
    for (const bool decoded : {true, false}) {
        for (const std::optional<NameValue>* name : {&card.fn, &card.n}) {
            if (usable(*name, decoded)) {
                contact.name = (*name)->text;
                contact.nameDecoded = decoded;
                return;
            }
        }
    }
}

// The year BDAY's X-APPLE-OMIT-YEAR parameter names, written with a value or (vCard 2.1) alone.
std::optional<int> PlaceholderYearOf(const Property& property) {
    constexpr std::string_view kName = "X-APPLE-OMIT-YEAR";
    for (const std::string& param : property.params) {
        if (param == kName) {
            return OmittedYearOf("");
        }
        if (param.starts_with(kName) && param.size() > kName.size() && param[kName.size()] == '=') {
            return OmittedYearOf(std::string_view(param).substr(kName.size() + 1));
        }
    }
    return std::nullopt;
}

// The cards of a file, fed one logical line at a time.
class CardReader {
public:
    // False when the first line that is not blank is not BEGIN:VCARD: no vCard file.
    bool Take(LogicalLine& line) {
        const std::string& text = line.Text();
        if (text.find_first_not_of(" \t") == std::string::npos) {
            return true;
        }
        const std::size_t colon = line.Colon();
        if (colon == std::string::npos) {
            return m_seenFirst; // not a property: skipped inside a file
        }
        const Property property = SplitProperty(text, colon);
        const bool begin =
            property.name == "BEGIN" && EqualsUpper(TrimBlanks(property.value), "VCARD");
        if (!m_seenFirst && !begin) {
            return false;
        }
        m_seenFirst = true;
        if (begin) {
            m_open.push_back({m_contacts.size(), {}, {}});
            m_contacts.push_back({});
            m_contacts.back().line = line.Number();
            return true;
        }
        if (m_open.empty()) {
            return true;
        }
        OpenCard& card = m_open.back();
        VCardContact& contact = m_contacts[card.index];
        if (property.name == "END" && EqualsUpper(TrimBlanks(property.value), "VCARD")) {
            Close(true);
        } else if (property.name == "FN" && !card.fn) {
            card.fn = NameOf(property, m_charsets, false);
        } else if (property.name == "N" && !card.n) {
            card.n = NameOf(property, m_charsets, true);
        } else if (property.name == "BDAY" && contact.birthday.empty()) {
            contact.birthday = std::string(property.value);
            contact.omittedYear = PlaceholderYearOf(property);
        }
        return true;
    }

    // Every card, those that never ended marked so.
    std::vector<VCardContact> Finish() {
        while (!m_open.empty()) {
            Close(false);
        }
        return std::move(m_contacts);
    }

    bool SeenFirst() const { return m_seenFirst; }

private:
    void Close(bool ended) {
        VCardContact& contact = m_contacts[m_open.back().index];
        PutName(contact, m_open.back());
        contact.ended = ended;
        m_open.pop_back();
    }

    CharsetDecoder m_charsets;
    std::vector<VCardContact> m_contacts;
    std::vector<OpenCard> m_open; // the innermost last
    bool m_seenFirst = false;
};

} // namespace

std::optional<std::vector<VCardContact>> ReadVCards(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    PhysicalLines lines(text);
    CardReader cards;
    LogicalLine current;
    bool started = false;
    bool softBreak = false;
    std::string_view line;
    while (lines.Next(line)) {
        if (started && softBreak) {
            current.DropLast(); // the '='
            current.Append(line);
        } else if (started && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            current.Append(line.substr(1));
        } else {
            if (started && !cards.Take(current)) {
                return std::nullopt;
            }
            current.Start(line, lines.Number());
            started = true;
        }
        softBreak = current.SoftBreak();
    }
    if (started && !cards.Take(current)) {
        return std::nullopt;
    }
    if (!cards.SeenFirst()) {
        return std::nullopt;
    }
    return cards.Finish();
}

VCardFile ReadVCardFile(const std::string& path) {
    VCardFile file;
    std::string text;
    if ((file.error = file_io::ReadWholeFile(path, text)) == 0) {
        file.contacts = ReadVCards(text);
    }
    return file;
}

} // namespace jubelio
