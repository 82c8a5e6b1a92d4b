// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the register core: forming a display line, placing one record among N by the literal
// rules, their quadratic rebuild, and the register model's computed rebuild and load, each beside
// a baseline measured in the same run (formatting the same fields with std::snprintf; a stable
// sort by a key parsed beforehand; splitting the register file's text into strings; a register
// of Windows-1252 names beside one in mixed scripts).
#include "bench_support.h"
#include "core/display_line.h"
#include "core/record.h"
#include "core/record_keys.h"
#include "core/register_lists.h"
#include "core/register_model.h"
#include "generated_register.h"
#include "tests/support/literal_order.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace jubelio;

constexpr Date kToday{1999, 2, 13};
constexpr Language kEnglish = Language::kEnglish;

using bench::AskForShownLines;
using bench::GeneratedRecords;
using bench::Names;
using bench::RegisterText;
using bench::ReportAgainstBaseline;
using bench::ReportPeakMemory;
using bench::ThreadMilliseconds;

RegisterLists StoreOf(const std::vector<std::string>& records) {
    RegisterLists lists;
    for (const std::string& record : records) {
        lists.Insert(lists.Count(), record, "");
    }
    return lists;
}

// Remembers where the last record went, so that a benchmark can take it out again.
class LastInsertion : public RegisterListsObserver {
public:
    void Inserted(std::size_t i) override { position = i; }
    void Deleted(std::size_t) override {}
    void Cleared() override {}
    std::size_t position = 0;
};

void BM_MakeDisplayLine(benchmark::State& state) {
    const Language language = state.range(0) != 0 ? Language::kNorwegian : kEnglish;
    const std::vector<std::string> records = GeneratedRecords(64);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeDisplayLine(records[i], kToday, language));
        i = (i + 1) % records.size();
    }
}
BENCHMARK(BM_MakeDisplayLine)->ArgName("norwegian")->Arg(0)->Arg(1);

Names NamesOf(std::int64_t arg) {
    return static_cast<Names>(arg);
}

// The yardstick of a display line: the record's name and date numbers, parsed beforehand,
// formatted into a string of the same shape by std::snprintf (the name padded to 22 bytes).
struct LineFields {
    std::string name;
    int day, month, year;
};

std::string FormattedLine(const LineFields& fields, const char* format) {
    char buffer[512];
    const int size =
        std::snprintf(buffer, sizeof buffer, format, 22, static_cast<int>(fields.name.size()),
                      fields.name.data(), fields.year, fields.month, fields.day);
    return std::string(buffer, static_cast<std::size_t>(std::max(size, 0)));
}

// MakeDisplayLine and the std::snprintf yardstick timed by turns in the same iterations, over the
// same 64 records 16 times; the counters give each side's CPU time per line in ns and the ratio.
void BM_MakeDisplayLineAgainstSnprintf(benchmark::State& state) {
    const Names names = NamesOf(state.range(0));
    if (names == Names::kMixedScripts && !bench::kUtf8Inside) {
        state.SkipWithError("the texts inside are Windows-1252: no names in other scripts");
        return;
    }
    const Language language = state.range(1) != 0 ? Language::kNorwegian : kEnglish;
    const char* const format = language == Language::kNorwegian
                                   ? "%-*.*s fyller %2d år om %d måneder og %d dager"
                                   : "%-*.*s reaches %2d in %d months and %d days";
    const std::vector<std::string> records = GeneratedRecords(64, names);
    std::vector<LineFields> fields;
    for (const std::string& record : records) {
        const PersonRecordView person = ParseRecordView(record);
        fields.push_back({std::string(person.name), NumberOf(person.day), NumberOf(person.month),
                          NumberOf(person.year)});
    }
    constexpr int kRounds = 16;
    double made = 0;
    double formatted = 0;
    for (auto _ : state) {
        double start = ThreadMilliseconds();
        for (int round = 0; round < kRounds; ++round) {
            for (const std::string& record : records) {
                benchmark::DoNotOptimize(MakeDisplayLine(record, kToday, language));
            }
        }
        made += ThreadMilliseconds() - start;
        start = ThreadMilliseconds();
        for (int round = 0; round < kRounds; ++round) {
            for (const LineFields& person : fields) {
                benchmark::DoNotOptimize(FormattedLine(person, format));
            }
        }
        formatted += ThreadMilliseconds() - start;
    }
    const double lines = 1e-6 * kRounds * static_cast<double>(records.size());
    ReportAgainstBaseline(state, "line_ns", made / lines, "snprintf_ns", formatted / lines);
}
BENCHMARK(BM_MakeDisplayLineAgainstSnprintf)
    ->ArgNames({"names", "norwegian"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}});

// One record into a register of N already in the order of the mode.
void BM_InsertRecord(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const auto count = static_cast<std::size_t>(state.range(1));
    std::vector<std::string> records = GeneratedRecords(count + 1);
    const std::string newcomer = records.back();
    records.pop_back();

    RegisterLists lists = StoreOf(records);
    RebuildLists(lists, mode, 0, kToday, kEnglish);
    LastInsertion last;
    lists.SetObserver(&last);
    const std::string line = MakeDisplayLine(newcomer, kToday, kEnglish);

    for (auto _ : state) {
        InsertRecord(lists, newcomer, line, mode, 0, kToday);
        state.PauseTiming();
        lists.Delete(last.position);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRecord)
    ->ArgNames({"mode", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {100, 1000, 10000}})
    ->Unit(benchmark::kMicrosecond);

// Every record placed anew, starting each time from the same unordered store.
void BM_RebuildLists(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int reverse = static_cast<int>(state.range(1));
    const auto count = static_cast<std::size_t>(state.range(2));
    const std::vector<std::string> records = GeneratedRecords(count);
    for (auto _ : state) {
        state.PauseTiming();
        RegisterLists lists = StoreOf(records);
        state.ResumeTiming();
        RebuildLists(lists, mode, reverse, kToday, kEnglish);
        benchmark::DoNotOptimize(lists.Count());
    }
}
BENCHMARK(BM_RebuildLists)
    ->ArgNames({"mode", "reverse", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {100, 1000}})
    ->Unit(benchmark::kMillisecond);

constexpr Date kNextDay{1999, 2, 14};

// The model's rebuild into the mode from the chronological order a load leaves (as a sort
// change after start-up). With fresh_lines the day has changed as well, so every display line
// is formed anew when asked for (the rows a window shows are); without, the lines are kept.
void BM_ModelRebuild(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int reverse = static_cast<int>(state.range(1));
    const bool freshLines = state.range(2) != 0;
    const auto count = static_cast<std::size_t>(state.range(3));
    RegisterModel model(kToday, kEnglish);
    model.Load(GeneratedRecords(count), RegisterModel::LoadMode::kReplace);
    bool nextDay = false;
    for (auto _ : state) {
        state.PauseTiming();
        model.SetOrder(SortOrder::kChronological);
        model.SetReversed(false);
        model.Rebuild();
        model.SetOrder(OrderOfSortMode(mode));
        model.SetReversed(reverse != 0);
        if (freshLines) {
            nextDay = !nextDay;
            model.SetToday(nextDay ? kNextDay : kToday);
        }
        state.ResumeTiming();
        model.Rebuild();
        AskForShownLines(model);
    }
}
BENCHMARK(BM_ModelRebuild)
    ->ArgNames({"mode", "reverse", "fresh_lines", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelRebuild)
    ->ArgNames({"mode", "reverse", "fresh_lines", "n"})
    ->ArgsProduct({{3}, {0}, {1}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

// One person added to a register of N in the mode's order and taken out again (New, then Delete),
// as the window does it: the literal walk over the parsed keys.
void BM_ModelInsertAndRemove(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const auto count = static_cast<std::size_t>(state.range(1));
    std::vector<std::string> records = GeneratedRecords(count + 1);
    const std::string newcomer = records.back();
    records.pop_back();
    RegisterModel model(kToday, kEnglish);
    model.Load(std::move(records), RegisterModel::LoadMode::kReplace);
    model.SetOrder(OrderOfSortMode(mode));
    model.Rebuild();
    for (auto _ : state) {
        const RegisterModel::Placement placement = model.Insert(newcomer);
        model.Remove(placement.position);
    }
}
BENCHMARK(BM_ModelInsertAndRemove)
    ->ArgNames({"mode", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {10000, 100000}})
    ->Unit(benchmark::kMicrosecond);

// The baseline of a rebuild: the same records, from the same chronological starting order,
// sorted by std::stable_sort on the mode's key parsed beforehand: the text folded to lower case
// (compared as plain bytes) for the alphabetical order, an integer for the others (month and
// day; year, month and day; the chronological key of the next day).
std::int64_t NumberKey(int mode, const RecordKeys& keys) {
    switch (mode) {
    case kSortDate:
        return std::int64_t{keys.month} * 100 + keys.day;
    case kSortAge:
        return std::int64_t{keys.year} * 10000 + std::int64_t{keys.month} * 100 + keys.day;
    default:
        return ChronologicalKey(keys, kNextDay);
    }
}

// The baseline sort of the model's records by the mode's key; gives its CPU time.
double TimedStableSort(const RegisterModel& model, int mode) {
    std::vector<std::pair<std::int64_t, std::string>> byNumber;
    std::vector<std::pair<std::string, std::string>> byText;
    for (std::size_t i = 0; i < model.Count(); ++i) {
        const std::string& record = model.Record(i);
        if (mode == kSortAlphabetical) {
            std::string folded = record;
            std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            });
            byText.emplace_back(std::move(folded), record);
        } else {
            byNumber.emplace_back(NumberKey(mode, KeysOf(record)), record);
        }
    }
    const double start = ThreadMilliseconds();
    std::stable_sort(byText.begin(), byText.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    benchmark::DoNotOptimize(byText.data());
    benchmark::DoNotOptimize(byNumber.data());
    return ThreadMilliseconds() - start;
}

// The baseline alone, as plain benchmark times.
void BM_StableSortByKey(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    RegisterModel model(kToday, kEnglish);
    model.Load(GeneratedRecords(static_cast<std::size_t>(state.range(1))),
               RegisterModel::LoadMode::kReplace);
    for (auto _ : state) {
        state.SetIterationTime(TimedStableSort(model, mode) / 1e3);
    }
}
BENCHMARK(BM_StableSortByKey)
    ->ArgNames({"mode", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 10000, 100000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The rebuild and its baseline timed by turns in the same iterations, each from the
// chronological order a load leaves; the counters give both CPU times and their ratio.
void BM_RebuildAgainstStableSort(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int reverse = static_cast<int>(state.range(1));
    RegisterModel model(kToday, kEnglish);
    model.Load(GeneratedRecords(static_cast<std::size_t>(state.range(2)), NamesOf(state.range(3))),
               RegisterModel::LoadMode::kReplace);
    double rebuild = 0;
    double sort = 0;
    for (auto _ : state) {
        model.SetOrder(SortOrder::kChronological);
        model.SetReversed(false);
        model.Rebuild();
        sort += TimedStableSort(model, mode);
        model.SetOrder(OrderOfSortMode(mode));
        model.SetReversed(reverse != 0);
        const double start = ThreadMilliseconds();
        model.Rebuild();
        rebuild += ThreadMilliseconds() - start;
    }
    ReportAgainstBaseline(state, "rebuild_ms", rebuild, "sort_ms", sort);
}
BENCHMARK(BM_RebuildAgainstStableSort)
    ->ArgNames({"mode", "reverse", "n", "names"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The rebuild of a register of names in mixed scripts (UTF-8) against one of Norwegian names
// (Windows-1252) of the same size, timed by turns in the same iterations; both from the
// chronological order a load leaves, the display lines kept.
void BM_RebuildUtf8AgainstWindows1252(benchmark::State& state) {
    if (!bench::kUtf8Inside) {
        state.SkipWithError("the texts inside are Windows-1252: no names in other scripts");
        return;
    }
    const int mode = static_cast<int>(state.range(0));
    const int reverse = static_cast<int>(state.range(1));
    const auto count = static_cast<std::size_t>(state.range(2));
    RegisterModel mixed(kToday, kEnglish);
    mixed.Load(GeneratedRecords(count, Names::kMixedScripts), RegisterModel::LoadMode::kReplace);
    RegisterModel norwegian(kToday, kEnglish);
    norwegian.Load(GeneratedRecords(count, Names::kNorwegian), RegisterModel::LoadMode::kReplace);
    double utf8 = 0;
    double cp1252 = 0;
    for (auto _ : state) {
        for (RegisterModel* model : {&mixed, &norwegian}) {
            model->SetOrder(SortOrder::kChronological);
            model->SetReversed(false);
            model->Rebuild();
            model->SetOrder(OrderOfSortMode(mode));
            model->SetReversed(reverse != 0);
            const double start = ThreadMilliseconds();
            model->Rebuild();
            (model == &mixed ? utf8 : cp1252) += ThreadMilliseconds() - start;
        }
    }
    ReportAgainstBaseline(state, "utf8_ms", utf8, "cp1252_ms", cp1252);
}
BENCHMARK(BM_RebuildUtf8AgainstWindows1252)
    ->ArgNames({"mode", "reverse", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {100000}})
    ->Unit(benchmark::kMillisecond);

// The file's text cut into its records, prefix and line ends taken off: what reading the file
// into strings gives, without the file system.
std::vector<std::string> SplitRecords(std::string_view text) {
    std::vector<std::string> records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        records.emplace_back(line.substr(std::min<std::size_t>(5, line.size())));
        start = end + 1;
    }
    return records;
}

// Baseline of a load: the text split into record strings.
void BM_SplitRegisterText(benchmark::State& state) {
    const std::string text = RegisterText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> records = SplitRecords(text);
        benchmark::DoNotOptimize(records.data());
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_SplitRegisterText)->Arg(100000)->Unit(benchmark::kMillisecond);

// A load replacing the register: the text split into records, every record parsed, placed
// chronologically, and the display lines of the rows a window shows formed; with start_up, the
// rebuild that the relabelling after the load runs as well.
void BM_LoadRegister(benchmark::State& state) {
    const bool startUp = state.range(0) != 0;
    const std::string text = RegisterText(static_cast<std::size_t>(state.range(1)));
    RegisterModel model(kToday, kEnglish);
    for (auto _ : state) {
        model.Load(SplitRecords(text), RegisterModel::LoadMode::kReplace);
        if (startUp) {
            model.Rebuild();
        }
        AskForShownLines(model);
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_LoadRegister)
    ->ArgNames({"start_up", "n"})
    ->ArgsProduct({{0, 1}, {100000}})
    ->Unit(benchmark::kMillisecond);

// Splitting the text and the whole load timed by turns in the same iterations; the ratio is
// the load's CPU time (split included) over the split's.
void BM_LoadAgainstSplit(benchmark::State& state) {
    const bool startUp = state.range(0) != 0;
    const std::string text = RegisterText(static_cast<std::size_t>(state.range(1)));
    RegisterModel model(kToday, kEnglish);
    double split = 0;
    double load = 0;
    for (auto _ : state) {
        double start = ThreadMilliseconds();
        std::vector<std::string> records = SplitRecords(text);
        split += ThreadMilliseconds() - start;
        benchmark::DoNotOptimize(records.data());
        records.clear();
        // The register emptied untimed, as at start-up: freeing the last load is not this one's.
        model.Load({}, RegisterModel::LoadMode::kReplace);

        start = ThreadMilliseconds();
        model.Load(SplitRecords(text), RegisterModel::LoadMode::kReplace);
        if (startUp) {
            model.Rebuild();
        }
        AskForShownLines(model);
        load += ThreadMilliseconds() - start;
    }
    ReportAgainstBaseline(state, "load_ms", load, "split_ms", split);
}
BENCHMARK(BM_LoadAgainstSplit)
    ->ArgNames({"start_up", "n"})
    ->ArgsProduct({{0, 1}, {100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
