// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and composing register files and the text import.
#include "storage/register_file.h"

#include "core/outside_text.h"
#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "storage/file_io.h"

#include <algorithm>
#include <cstdint>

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

// The encoding of a file's bytes, and whether they are plain ASCII (the same in every encoding).
struct Sniffed {
    RegisterEncoding encoding = RegisterEncoding::kWindows1252;
    bool ascii = false;
};

Sniffed Sniff(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        return {RegisterEncoding::kUtf8WithMark, false};
    }
    const bool ascii = IsAscii(bytes);
    if (!ascii && IsUtf8(bytes)) {
        return {RegisterEncoding::kUtf8, false};
    }
    return {RegisterEncoding::kWindows1252, ascii};
}

} // namespace

RegisterEncoding EncodingOf(std::string_view bytes) {
    return Sniff(bytes).encoding;
}

namespace {

// The file's text: its bytes without a byte-order mark and the encoding they are in. The bytes
// of a Windows-1252 file are turned into UTF-8 a record at a time, as each is taken.
struct FileText {
    std::string_view bytes;
    RegisterEncoding encoding = RegisterEncoding::kWindows1252;
    // UTF-8 throughout, so that no line needs checking again: always for a file without the mark
    // (that is how it was told UTF-8), and for most with it.
    bool wellFormed = false;
    // UTF-8 throughout and in normalization form C as a whole, so that no record needs putting in
    // that form: a record starts after the colon of its prefix and ends before a CR or LF, where
    // no character composes with the next, so each is in the form when the whole file is.
    bool composed = false;
    // Plain ASCII: its records are taken as they are.
    bool ascii = false;
    // No line holds a byte that MayNeedCleaning below looks for, so that no record needs that
    // test: true for most files.
    bool clean = false;
    // The number of LF, for reserving the list of records once.
    std::size_t lineFeeds = 0;
};

// Whether a byte may belong to a line break or a control character: a byte below a blank, DEL, or
// in UTF-8 the lead byte of the two-byte characters from U+0080 (C1, NEL) and of the line and
// paragraph separators. Bitwise operators with no branch, so that Survey's loop over many bytes at
// once stays possible.
constexpr bool MayNeedCleaningByte(unsigned char byte, bool utf8 = true) {
    return (byte < 0x20) | (byte == 0x7F) | (utf8 & ((byte == 0xC2) | (byte == 0xE2)));
}

// One pass over the whole file: counts its LF and tells whether it holds any byte that
// MayNeedCleaning looks for but the LF and CR LF that end lines. In Windows-1252 every byte from
// 0x80 to 0xBF counts as such, since it may become a character with one of those lead bytes (all
// from 0xC0 up, æ, ø and å among them, do not). Bitwise operators and counts in blocks that a
// 16-bit number holds, with no branch, so that the compiler can take many bytes at once.
template <bool kUtf8> void Survey(FileText& text) {
    const std::string_view bytes = text.bytes;
    if (bytes.empty()) {
        text.clean = true;
        return;
    }
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto suspect = [](unsigned char byte) {
        const bool windows1252 = !kUtf8 & ((byte & 0xC0u) == 0x80u);
        return static_cast<unsigned char>(
            (MayNeedCleaningByte(byte, kUtf8) & (byte != '\n') & (byte != '\r')) | windows1252);
    };
    constexpr std::size_t kBlock = 0xFFFF;
    unsigned char found = 0;
    std::size_t lineFeeds = 0;
    const std::size_t last = bytes.size() - 1;
    for (std::size_t start = 0; start < last; start += kBlock) {
        const std::size_t end = std::min(last, start + kBlock);
        std::uint16_t inBlock = 0;
        for (std::size_t i = start; i < end; ++i) {
            const unsigned char byte = at(i);
            const unsigned char next = at(i + 1);
            found |= suspect(byte);
            // A CR that does not end a line stays inside its record.
            found |= static_cast<unsigned char>((byte == '\r') & (next != '\n'));
            inBlock = static_cast<std::uint16_t>(inBlock + (byte == '\n'));
        }
        lineFeeds += inBlock;
    }
    found |= suspect(at(last));
    found |= static_cast<unsigned char>(at(last) == '\r');
    text.clean = found == 0;
    text.lineFeeds = lineFeeds + (at(last) == '\n' ? 1 : 0);
}

FileText TextOf(std::string_view contents) {
    const Sniffed sniffed = Sniff(contents);
    FileText text{contents, sniffed.encoding};
    text.ascii = sniffed.ascii;
    switch (text.encoding) {
    case RegisterEncoding::kUtf8WithMark:
        text.bytes.remove_prefix(kByteOrderMark.size());
        text.wellFormed = IsUtf8(text.bytes);
        break;
    case RegisterEncoding::kUtf8:
        text.wellFormed = true;
        break;
    case RegisterEncoding::kWindows1252:
        break;
    }
    if (text.encoding == RegisterEncoding::kWindows1252) {
        Survey<false>(text);
    } else {
        Survey<true>(text);
        text.composed = text.wellFormed && IsNfcOfUtf8(text.bytes);
    }
    return text;
}

// Whether a line of the file holds `count` characters or fewer: in Windows-1252 every byte is a
// character.
bool LineHasAtMostCharacters(const FileText& text, std::string_view line, std::size_t count) {
    return text.encoding == RegisterEncoding::kWindows1252 ? line.size() <= count
                                                           : !MoreCharactersThan(line, count);
}

// Whether a record may hold a line break or a control character, by MayNeedCleaningByte. Most
// records hold none of these and are taken as they are.
bool MayNeedCleaning(std::string_view record) {
    return std::any_of(record.begin(), record.end(),
                       [](char c) { return MayNeedCleaningByte(static_cast<unsigned char>(c)); });
}

// Puts the text at the end of `records` by the rule for every text from outside: a line break (a
// CR inside the line) becomes a blank, and a control character or a byte that is no UTF-8 keeps it
// out (false).
bool TakeCleaned(std::string_view text, std::vector<std::string>& records) {
    OutsideText cleaned = CleanOutsideText(text);
    if (!cleaned.Taken()) {
        return false;
    }
    records.push_back(std::move(cleaned.text));
    return true;
}

// Puts a record at the end of `records` as the register keeps it: in UTF-8, cleaned if it may
// need it (see TakeCleaned), a text typed elsewhere put in normalization form C. Most records are
// made in their place there and stay as they are made. False for a record kept out.
bool TakeRecord(std::string_view line, const FileText& text, std::vector<std::string>& records) {
    if (text.encoding == RegisterEncoding::kWindows1252) {
        if (text.ascii) {
            records.emplace_back(line);
        } else {
            records.push_back(Utf8FromCp1252(line));
        }
        if (text.clean || !MayNeedCleaning(records.back())) {
            // Windows-1252 texts are composed already.
            return true;
        }
        const std::string record = std::move(records.back());
        records.pop_back();
        return TakeCleaned(record, records);
    }
    // A UTF-8 file's line that is not UTF-8 (its mark promised more than it holds) is no text.
    if ((!text.clean && MayNeedCleaning(line)) || (!text.wellFormed && !IsUtf8(line))) {
        return TakeCleaned(line, records);
    }
    if (text.composed) {
        records.emplace_back(line);
    } else {
        records.push_back(text.wellFormed ? ToNfcOfUtf8(line) : ToNfc(line));
    }
    return true;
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
    const FileText text = TextOf(contents);
    result.encoding = text.encoding;
    // One allocation for the list, not one for every doubling while it grows.
    result.records.reserve(text.lineFeeds + 1);
    ForEachLine(text.bytes, [&](std::string_view line, bool endedByLf) {
        const std::size_t lineEnd = endedByLf ? 1 : 0;
        if (!line.starts_with(kRecordPrefix) ||
            LineHasAtMostCharacters(text, line, kShortestRecordLine - 1 - lineEnd)) {
            if (!line.empty()) {
                result.linesLeftOut = true;
            }
            return;
        }
        std::string_view record = line.substr(kRecordPrefix.size());
        if (LineHasAtMostCharacters(text, record, kLongestDroppedRecord)) {
            result.linesLeftOut = true;
        }
        if (!TakeRecord(record, text, result.records)) {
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
    const FileText text = TextOf(contents);
    result.encoding = text.encoding;
    ForEachLine(text.bytes,
                [&](std::string_view line, bool) { TakeRecord(line, text, result.records); });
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
        if (!MoreCharactersThan(line, kLongestDroppedRecord)) {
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
