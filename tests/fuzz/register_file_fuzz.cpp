// SPDX-License-Identifier: GPL-3.0-or-later
// The register file from arbitrary bytes through the program's load and save: read the lines,
// insert them as a load does (or keep the file order), compose the file's bytes, save them
// safely over data.jub in the encoding the file was read in and read that again. Bytes that are
// not UTF-8 are read as Windows-1252; every record read is UTF-8 in normalization form C without
// a control character and, where reading changed nothing, stands whole in its line; the saved
// file holds exactly the encoded bytes, no temporary file is left, and the records written come
// back in the same order and the same encoding.
#include "core/calendar.h"
#include "core/display_line.h"
#include "core/outside_text.h"
#include "core/register_lists.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "fuzz_check.h"
#include "scratch_dir.h"
#include "storage/register_file.h"
#include "tests/support/literal_order.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace jubelio::fuzz {
namespace {

// The register files alone in a folder of their own, so that a leftover file shows.
std::string RegisterDir() {
    return ScratchDir() + "/register";
}

// Each record stands, in file order, at a line start after the prefix and ends its line.
void CheckRecordsStandInFile(const std::vector<std::string>& records, std::string_view file) {
    std::size_t pos = 0;
    for (const std::string& record : records) {
        Require(record.find('\n') == std::string::npos, "a record holds no line end");
        const std::string line = std::string(kRecordPrefix) + record;
        for (;;) {
            pos = file.find(line, pos);
            Require(pos != std::string_view::npos, "every record read stands in the file");
            const std::size_t end = pos + line.size();
            // A UTF-8 byte-order mark may stand before the first line.
            const bool lineStart =
                pos == 0 || file[pos - 1] == '\n' || (pos == 3 && file.starts_with("\xEF\xBB\xBF"));
            const bool lineEnd =
                end == file.size() || file[end] == '\n' || (file.substr(end, 2) == "\r\n");
            pos = end;
            if (lineStart && lineEnd) {
                break;
            }
        }
    }
}

} // namespace
} // namespace jubelio::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using jubelio::fuzz::ScratchDir;
    // Anything written to a rescue folder stays inside the scratch folder.
    setenv("XDG_DATA_HOME", (ScratchDir() + "/data").c_str(), 1);
    std::filesystem::create_directories(jubelio::fuzz::RegisterDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace jubelio;
    using namespace jubelio::fuzz;
    FuzzedDataProvider data(bytes, size);
    const bool reduced = data.ConsumeBool();
    const bool asLoaded = data.ConsumeBool();
    const int reverse = data.ConsumeBool() ? 1 : 0;
    const Date today{data.ConsumeIntegralInRange(1999, 2001), data.ConsumeIntegralInRange(1, 12),
                     data.ConsumeIntegralInRange(1, 28)};
    const std::string input = data.ConsumeRemainingBytesAsString();

    const std::string inputPath = RegisterDir() + "/input.jub";
    const std::string savedPath = RegisterDir() + "/data.jub";
    WriteBytes(inputPath, input);
    const RegisterFileRead first = ReadRegisterLines(inputPath);
    Require(first.opened && first.error == 0, "a readable file opens");
    Require(first.encoding == EncodingOf(input), "the file's encoding is the one its bytes show");
    Require(IsUtf8(input) || first.encoding != RegisterEncoding::kUtf8,
            "bytes that are not UTF-8 are read as Windows-1252 unless they start with the mark");
    for (const std::string& record : first.records) {
        Require(IsUtf8(record), "a record read is UTF-8");
        Require(ToNfc(record) == record, "a record read is in normalization form C");
        const OutsideText clean = CleanOutsideText(record);
        Require(clean.Taken() && clean.text == record, "a record read holds no control character");
    }
    // Reading changes a record only for a CR inside a line, or where an editor's UTF-8 is not
    // composed; elsewhere each record stands in the file in its encoding.
    const std::string_view body = first.encoding == RegisterEncoding::kUtf8WithMark
                                      ? std::string_view(input).substr(3)
                                      : input;
    bool loneCr = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        loneCr = loneCr || (body[i] == '\r' && (i + 1 == body.size() || body[i + 1] != '\n'));
    }
    if (!loneCr && (first.encoding == RegisterEncoding::kWindows1252 ||
                    (IsUtf8(body) && ToNfc(body) == std::string(body)))) {
        std::vector<std::string> encoded;
        for (const std::string& record : first.records) {
            const auto inFile =
                EncodeRegisterText(record, first.encoding == RegisterEncoding::kWindows1252
                                               ? RegisterEncoding::kWindows1252
                                               : RegisterEncoding::kUtf8);
            // A Windows-1252 record whose bytes read as UTF-8 stands in the file all the same.
            encoded.push_back(inFile ? *inFile : *Cp1252FromUtf8(record));
        }
        CheckRecordsStandInFile(encoded, input);
    }

    RegisterLists lists;
    for (const std::string& record : first.records) {
        if (asLoaded) {
            InsertChronological(lists, record, MakeDisplayLine(record, today, Language::kEnglish),
                                reverse, today);
        } else {
            lists.Insert(lists.Count(), record, {});
        }
    }
    std::vector<std::string> written;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        std::string record = reduced ? ReducedRecord(lists.Record(i)) : lists.Record(i);
        if (CountCharacters(record) > 2) {
            written.push_back(std::move(record));
        }
    }

    // In the encoding it was read in; Windows-1252 texts whose bytes would read as UTF-8 go to
    // UTF-8 with its mark, as the save does once the user agrees.
    RegisterEncoding encoding = first.encoding;
    std::optional<std::string> text =
        EncodeRegisterText(ComposeRegisterText(lists, reduced), encoding);
    if (!text) {
        Require(encoding == RegisterEncoding::kWindows1252,
                "only a Windows-1252 register may need another encoding");
        encoding = RegisterEncoding::kUtf8WithMark;
        text = EncodeRegisterText(ComposeRegisterText(lists, reduced), encoding);
    }
    Require(text.has_value(), "a register can always be written in UTF-8");
    Require(SaveFileSafely(savedPath, *text) == 0, "saving into a writable folder succeeds");
    Require(ReadBytes(savedPath) == *text, "the saved file holds the composed bytes");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(RegisterDir())) {
        ++files;
    }
    Require(files == 2, "no temporary file is left beside the register");

    const RegisterFileRead second = ReadRegisterLines(savedPath);
    Require(second.opened && second.error == 0, "the saved file opens");
    Require(second.records == written, "the records written come back in their order");
    Require(second.encoding == encoding || written.empty() ||
                (encoding == RegisterEncoding::kUtf8 && IsAscii(*text)),
            "the saved file reads in the encoding it was written in");
    return 0;
}
