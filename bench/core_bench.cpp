// Costs of the register core: forming a display line, placing one record among N, and the
// quadratic rebuild of N records in each order.
#include "core/display_line.h"
#include "core/display_order.h"
#include "core/record.h"
#include "core/register_lists.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace jubelio;

constexpr Date kToday{1999, 2, 13};
constexpr char kEnglish = 'E';

// Distinct people with dates spread over the year and a century, a third of them with a memo
// list, in a fixed pseudo-random order so that every run sees the same register.
std::vector<std::string> GeneratedRecords(std::size_t count) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1900, 2020);
    const char* const surnames[] = {"Hansen",   "Johansen", "Olsen",  "Larsen",
                                    "Andersen", "Pedersen", "Nilsen", "Kristiansen"};
    std::vector<std::string> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = "Person " + std::to_string(i) + " " + surnames[i % 8];
        std::string memo = i % 3 == 0 ? " #1998 a book#2001 trip to Bergen" : "";
        records.push_back(ComposeRecord(name, std::to_string(day(random)),
                                        std::to_string(month(random)), std::to_string(year(random)),
                                        memo));
    }
    return records;
}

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
    const char language = state.range(0) != 0 ? 'N' : kEnglish;
    const std::vector<std::string> records = GeneratedRecords(64);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeDisplayLine(records[i], kToday, language));
        i = (i + 1) % records.size();
    }
}
BENCHMARK(BM_MakeDisplayLine)->ArgName("norwegian")->Arg(0)->Arg(1);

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
// At ten thousand records one rebuild takes seconds: one timed run per repetition.
BENCHMARK(BM_RebuildLists)
    ->ArgNames({"mode", "reverse", "n"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {10000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
