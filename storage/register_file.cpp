// Reading and composing register files and the text import.
#include "storage/register_file.h"

#include "core/record.h"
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

} // namespace

RegisterFileRead ReadRegisterLines(const std::string& path) {
    RegisterFileRead result;
    std::string contents;
    result.error = file_io::ReadWholeFile(path, contents, &result.state);
    if (result.error != 0) {
        return result;
    }
    result.opened = true;
    std::string_view text = contents;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // One allocation for the list, not one for every doubling while it grows.
    result.records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                           1);
    ForEachLine(text, [&](std::string_view line, bool endedByLf) {
        std::size_t length = line.size() + (endedByLf ? 1 : 0);
        if (length < kShortestRecordLine || !line.starts_with(kRecordPrefix)) {
            if (!line.empty()) {
                result.linesLeftOut = true;
            }
            return;
        }
        std::string_view record = line.substr(kRecordPrefix.size());
        if (record.size() <= kLongestDroppedRecord) {
            result.linesLeftOut = true;
        }
        result.records.emplace_back(record);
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
    ForEachLine(contents, [&](std::string_view line, bool) { result.records.emplace_back(line); });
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
        if (line.size() <= 2) {
            continue;
        }
        text += kRecordPrefix;
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace jubelio
