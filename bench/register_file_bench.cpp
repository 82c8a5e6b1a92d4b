// Loading data.jub as the program does it (read, parse, order, the shown display lines) against
// reading the same file into strings, timed by turns in the same iterations.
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

// With start_up, the rebuild the window runs once its language is known follows the load.
void BM_LoadFileAgainstReadingIt(benchmark::State& state) {
    const bool startUp = state.range(0) != 0;
    const bench::ScratchFile file("data.jub",
                                  bench::RegisterText(static_cast<std::size_t>(state.range(1))));
    RegisterModel model(kToday, Language::kEnglish);
    double read = 0;
    double load = 0;
    for (auto _ : state) {
        read += bench::TimedFileRead(file.Path());
        // Emptied untimed, as at start-up: freeing the last load is not this one's.
        model.Load({}, RegisterModel::LoadMode::kReplace);

        const double start = bench::ThreadMilliseconds();
        ReadRegisterInto(file.Path(), model, RegisterModel::LoadMode::kReplace);
        if (startUp) {
            model.Rebuild();
        }
        bench::AskForShownLines(model);
        load += bench::ThreadMilliseconds() - start;
    }
    bench::ReportAgainstBaseline(state, "load_ms", load, "read_ms", read);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_LoadFileAgainstReadingIt)
    ->ArgNames({"start_up", "n"})
    ->ArgsProduct({{0, 1}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
