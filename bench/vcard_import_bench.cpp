// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts import as --import-vcard runs it (the file read, the vCard reader, the import
// into the register) against reading the same file into strings, timed by turns in the same
// iterations; and the reader on a property head folded over many lines without a colon.
#include "bench_support.h"
#include "core/contacts_import.h"
#include "core/record.h"
#include "generated_register.h"
#include "storage/file_io.h"
#include "storage/vcard_reader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace jubelio;

constexpr Date kToday{1999, 2, 13};

// The generated people as a phone or an address book exports them: every fourth card as vCard
// 2.1 with a quoted-printable name, the others as 3.0 with N, FN and a folded note.
std::string ContactsText(std::size_t count) {
    std::string text;
    std::size_t i = 0;
    for (const std::string& record : bench::GeneratedRecords(count)) {
        const PersonRecord person = ParseRecord(record);
        const std::string month = (person.month.size() < 2 ? "0" : "") + person.month;
        const std::string day = (person.day.size() < 2 ? "0" : "") + person.day;
        text += "BEGIN:VCARD\r\n";
        if (i++ % 4 == 0) {
            text += "VERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + person.name +
                    " =C3=98deg=C3=A5rd\r\nTEL;CELL:+4790000000\r\nBDAY:" + person.year + month +
                    day + "\r\n";
        } else {
            text += "VERSION:3.0\r\nN:" + person.name + ";Ann;;;\r\nFN:Ann " + person.name +
                    "\r\nEMAIL;TYPE=INTERNET:ann@example.org\r\nNOTE:A note long enough to be "
                    "folded\r\n  over a second line\r\nBDAY;VALUE=date:" +
                    person.year + "-" + month + "-" + day + "\r\n";
        }
        text += "END:VCARD\r\n";
    }
    return text;
}

std::vector<VCardContact> ReadContacts(const std::string& path) {
    std::string text;
    if (file_io::ReadWholeFile(path, text) != 0) {
        std::abort();
    }
    auto contacts = ReadVCards(text);
    if (!contacts) {
        std::abort();
    }
    return std::move(*contacts);
}

// With again, every contact is in the register already (the same file imported a second time).
void BM_ImportAgainstReadingTheFile(benchmark::State& state) {
    const bool again = state.range(0) != 0;
    const auto count = static_cast<std::size_t>(state.range(1));
    const bench::ScratchFile file("contacts.vcf", ContactsText(count));
    RegisterModel imported(kToday, Language::kEnglish);
    ImportContacts(imported, ReadContacts(file.Path()));
    if (imported.Count() != count) {
        state.SkipWithError("the generated contacts were not all added");
        return;
    }
    double read = 0;
    double import = 0;
    for (auto _ : state) {
        read += bench::TimedFileRead(file.Path());
        RegisterModel model = again ? imported : RegisterModel(kToday, Language::kEnglish);

        const double start = bench::ThreadMilliseconds();
        const ImportResult result = ImportContacts(model, ReadContacts(file.Path()));
        import += bench::ThreadMilliseconds() - start;
        benchmark::DoNotOptimize(result.added);
    }
    bench::ReportAgainstBaseline(state, "import_ms", import, "read_ms", read);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ImportAgainstReadingTheFile)
    ->ArgNames({"again", "n"})
    ->ArgsProduct({{0, 1}, {10000, 40000}})
    ->Unit(benchmark::kMillisecond);

// One card whose property head goes on over `lines` folded lines before its colon comes.
void BM_FoldedHeadAgainstReadingTheFile(benchmark::State& state) {
    std::string text = "BEGIN:VCARD\r\nX-LONG;A=1";
    for (auto i = state.range(0); i > 0; --i) {
        text += "\r\n ;A=1";
    }
    text += "\r\n :v\r\nFN:Ann\r\nBDAY:19700101\r\nEND:VCARD\r\n";
    const bench::ScratchFile file("contacts.vcf", text);
    double read = 0;
    double reader = 0;
    for (auto _ : state) {
        read += bench::TimedFileRead(file.Path());

        const double start = bench::ThreadMilliseconds();
        const auto contacts = ReadContacts(file.Path());
        reader += bench::ThreadMilliseconds() - start;
        benchmark::DoNotOptimize(contacts.data());
    }
    bench::ReportAgainstBaseline(state, "reader_ms", reader, "read_ms", read);
}
BENCHMARK(BM_FoldedHeadAgainstReadingTheFile)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
