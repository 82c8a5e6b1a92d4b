// SPDX-License-Identifier: GPL-3.0-or-later
// Loading data.jub as the program does it (read, parse, order, the shown display lines) against
// reading the same file into strings, and a UTF-8 register of names in mixed scripts against a
// Windows-1252 one of the same size, each timed by turns in the same iterations.
#include "bench_support.h"
#include "core/register_model.h"
#include "generated_register.h"
#include "storage/register_read.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace jubelio;

constexpr Date kToday{1999, 2, 13};

// The program's load of the file into the model, timed: the thread's milliseconds it took. With
// start_up, the rebuild the window runs once its language is known follows the load.
double TimedLoad(const std::string& path, RegisterModel& model, bool startUp) {
    // Emptied untimed, as at start-up: freeing the last load is not this one's.
    model.Load({}, RegisterModel::LoadMode::kReplace);
    const double start = bench::ThreadMilliseconds();
    ReadRegisterInto(path, model, RegisterModel::LoadMode::kReplace);
    if (startUp) {
        model.Rebuild();
    }
    bench::AskForShownLines(model);
    return bench::ThreadMilliseconds() - start;
}

void BM_LoadFileAgainstReadingIt(benchmark::State& state) {
    const bool startUp = state.range(0) != 0;
    const bench::ScratchFile file("data.jub",
                                  bench::RegisterText(static_cast<std::size_t>(state.range(1)),
                                                      static_cast<bench::Names>(state.range(2))));
    RegisterModel model(kToday, Language::kEnglish);
    double read = 0;
    double load = 0;
    for (auto _ : state) {
        read += bench::TimedFileRead(file.Path());
        load += TimedLoad(file.Path(), model, startUp);
    }
    bench::ReportAgainstBaseline(state, "load_ms", load, "read_ms", read);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_LoadFileAgainstReadingIt)
    ->ArgNames({"start_up", "n", "names"})
    ->ArgsProduct({{0, 1}, {10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A register of names in mixed scripts, UTF-8 after a byte-order mark, against one of Norwegian
// names in Windows-1252 with the same dates and memo lists.
void BM_LoadUtf8AgainstWindows1252(benchmark::State& state) {
    if (!bench::kUtf8Inside) {
        state.SkipWithError("the texts inside are Windows-1252: no names in other scripts");
        return;
    }
    const bool startUp = state.range(0) != 0;
    const auto count = static_cast<std::size_t>(state.range(1));
    const bench::ScratchFile mixed("data.jub",
                                   bench::RegisterText(count, bench::Names::kMixedScripts));
    const bench::ScratchFile norwegian("data.jub",
                                       bench::RegisterText(count, bench::Names::kNorwegian));
    RegisterModel model(kToday, Language::kEnglish);
    double utf8 = 0;
    double cp1252 = 0;
    for (auto _ : state) {
        utf8 += TimedLoad(mixed.Path(), model, startUp);
        cp1252 += TimedLoad(norwegian.Path(), model, startUp);
    }
    bench::ReportAgainstBaseline(state, "utf8_ms", utf8, "cp1252_ms", cp1252);
}
BENCHMARK(BM_LoadUtf8AgainstWindows1252)
    ->ArgNames({"start_up", "n"})
    ->ArgsProduct({{0, 1}, {100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
