// Reading and composing register files and the text import.
#include "storage/register_file.h"

#include "core/outside_text.h"
#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "storage/file_io.h"

#include <algorithm>

namespace jubelio {

namespace {

// Calls f(line, endedByLf) for every line: LF ends a line, a CR directly before it goes with it,
// and a last line without LF counts when it holds anything.
template <class F> void ForEachLine(std::string_view text, F f) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            f(text.substr(pos), false);
            return;
        }
        std::size_t end = lf;
        if (end > pos && text[end - 1] == '\r') {
            --end;
        }
        f(text.substr(pos, end - pos), true);
        pos = lf + 1;
    }
}

constexpr std::size_t kShortestRecordLine = 7;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Records this long or shorter are not written back by a save.
constexpr std::size_t kLongestDroppedRecord = 2;

// Whether the text holds `count` characters or fewer; a character takes one to four bytes, so
// most texts are told by their size alone.
bool HasAtMostCharacters(std::string_view text, std::size_t count) {
    if (text.size() <= count) {
        return true;
    }
    return text.size() <= 4 * count && CountCharacters(text) <= count;
}

} // namespace

RegisterEncoding EncodingOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        return RegisterEncoding::kUtf8WithMark;
    }
    if (!IsAscii(bytes) && IsUtf8(bytes)) {
        return RegisterEncoding::kUtf8;
    }
    return RegisterEncoding::kWindows1252;
}

namespace {

// Turns the file's bytes into its text in UTF-8, without its byte-order mark, and gives the
// encoding they were in.
RegisterEncoding MakeText(std::string& contents) {
    const RegisterEncoding encoding = EncodingOf(contents);
    switch (encoding) {
    case RegisterEncoding::kUtf8WithMark:
        contents.erase(0, kByteOrderMark.size());
        break;
    case RegisterEncoding::kUtf8:
        break;
    case RegisterEncoding::kWindows1252:
        if (!IsAscii(contents)) {
            contents = Utf8FromCp1252(contents);
        }
        break;
    }
    return encoding;
}

// Whether a record may hold a line break or a control character: a byte below a blank, DEL, or
// the lead byte of the two-byte characters from U+0080 (C1, NEL) and of the line and paragraph
// separators. Most records hold none of these and are taken as they are.
bool MayNeedCleaning(std::string_view record) {
    for (const char c : record) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xE2) {
            return true;
        }
    }
    return false;
}

// A record as the register keeps it, by the rule for every text from outside: a line break
// (a CR inside the line) becomes a blank, a control character keeps the record out, and a text
// typed elsewhere is put in normalization form C. nullopt for a record kept out.
std::optional<std::string> TakenRecord(std::string_view record, RegisterEncoding encoding) {
    // A UTF-8 file's line that is not UTF-8 (its mark promised more than it holds) is no text.
    if (MayNeedCleaning(record) ||
        (encoding != RegisterEncoding::kWindows1252 && !IsAscii(record) && !IsUtf8(record))) {
        OutsideText cleaned = CleanOutsideText(record);
        if (!cleaned.Taken()) {
            return std::nullopt;
        }
        return std::move(cleaned.text);
    }
    // Windows-1252 texts are composed already.
    if (encoding == RegisterEncoding::kWindows1252 || IsAscii(record)) {
        return std::string(record);
    }
    return ToNfc(record);
}

} // namespace

RegisterFileRead ReadRegisterLines(const std::string& path) {
    RegisterFileRead result;
    std::string contents;
    result.error = file_io::ReadWholeFile(path, contents, &result.state);
    if (result.error != 0) {
        return result;
    }
    result.opened = true;
    result.encoding = MakeText(contents);
    const std::string_view text = contents;
    // One allocation for the list, not one for every doubling while it grows.
    result.records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                           1);
    ForEachLine(text, [&](std::string_view line, bool endedByLf) {
        const std::size_t lineEnd = endedByLf ? 1 : 0;
        if (!line.starts_with(kRecordPrefix) ||
            HasAtMostCharacters(line, kShortestRecordLine - 1 - lineEnd)) {
            if (!line.empty()) {
                result.linesLeftOut = true;
            }
            return;
        }
        std::string_view record = line.substr(kRecordPrefix.size());
        if (HasAtMostCharacters(record, kLongestDroppedRecord)) {
            result.linesLeftOut = true;
        }
        if (std::optional<std::string> taken = TakenRecord(record, result.encoding)) {
            result.records.push_back(std::move(*taken));
        } else {
            result.linesLeftOut = true;
        }
    });
    return result;
}

RegisterFileRead ReadTextImport(const std::string& path) {
    RegisterFileRead result;
    std::string contents;
    result.error = file_io::ReadWholeFile(path, contents);
    if (result.error != 0) {
        return result;
    }
    result.opened = true;
    result.encoding = MakeText(contents);
    ForEachLine(contents, [&](std::string_view line, bool) {
        if (std::optional<std::string> taken = TakenRecord(line, result.encoding)) {
            result.records.push_back(std::move(*taken));
        }
    });
    return result;
}

std::string ReducedRecord(std::string_view record) {
    PersonRecord parts = ParseRecord(record);
    std::string reduced = parts.name;
    reduced += '#';
    reduced += parts.day;
    reduced += ' ';
    reduced += parts.month;
    reduced += ' ';
    reduced += parts.year;
    reduced += '#';
    return reduced;
}

std::string ComposeRegisterText(const RegisterLists& lists, bool reducedRecords) {
    std::string text;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        const std::string& record = lists.Record(i);
        std::string reduced = reducedRecords ? ReducedRecord(record) : std::string();
        std::string_view line = reducedRecords ? std::string_view(reduced) : record;
        if (HasAtMostCharacters(line, kLongestDroppedRecord)) {
            continue;
        }
        text += kRecordPrefix;
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<std::string> EncodeRegisterText(std::string_view text, RegisterEncoding encoding) {
    switch (encoding) {
    case RegisterEncoding::kUtf8:
        return std::string(text);
    case RegisterEncoding::kUtf8WithMark:
        return std::string(kByteOrderMark) + std::string(text);
    case RegisterEncoding::kWindows1252:
        break;
    }
    if (IsAscii(text)) {
        return std::string(text);
    }
    std::optional<std::string> bytes = Cp1252FromUtf8(text);
    // Bytes that happen to be UTF-8 as well ("Ã©") would be read back as UTF-8, as an editor's
    // file is, and the names would change: such a text has no Windows-1252 form of its own.
    if (bytes && IsUtf8(*bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace jubelio
