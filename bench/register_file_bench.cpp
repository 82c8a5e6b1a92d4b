// Loading data.jub as the program does it (read, parse, order, the shown display lines) against
// reading the same file into strings, timed by turns in the same iterations.
#include "core/register_model.h"
#include "generated_register.h"
#include "storage/register_read.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace jubelio;

constexpr Date kToday{1999, 2, 13};

// CPU time of this thread in milliseconds, so that other work on a shared machine disturbs the
// ratios as little as possible.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A register file of `count` people in a folder of its own, removed at the end.
class RegisterFile {
public:
    explicit RegisterFile(std::size_t count) {
        std::string folder = "/tmp/jubelio-file-bench-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_folder = folder;
        m_path = m_folder + "/data.jub";
        std::ofstream(m_path, std::ios::binary) << bench::RegisterText(count);
    }
    ~RegisterFile() {
        unlink(m_path.c_str());
        rmdir(m_folder.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
};

// The baseline: every line of the file as a string.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

constexpr std::size_t kShownRows = 50;

// With start_up, the rebuild the window runs once its language is known follows the load.
void BM_LoadFileAgainstReadingIt(benchmark::State& state) {
    const bool startUp = state.range(0) != 0;
    const RegisterFile file(static_cast<std::size_t>(state.range(1)));
    RegisterModel model(kToday, Language::kEnglish);
    double read = 0;
    double load = 0;
    for (auto _ : state) {
        double start = ThreadMilliseconds();
        std::vector<std::string> lines = ReadLines(file.Path());
        read += ThreadMilliseconds() - start;
        benchmark::DoNotOptimize(lines.data());
        lines.clear();
        // Emptied untimed, as at start-up: freeing the last load is not this one's.
        model.Load({}, RegisterModel::LoadMode::kReplace);

        start = ThreadMilliseconds();
        ReadRegisterInto(file.Path(), model, RegisterModel::LoadMode::kReplace);
        if (startUp) {
            model.Rebuild();
        }
        for (std::size_t i = 0; i < kShownRows && i < model.Count(); ++i) {
            benchmark::DoNotOptimize(model.Line(i).data());
        }
        load += ThreadMilliseconds() - start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / iterations;
    state.counters["read_ms"] = read / iterations;
    state.counters["ratio"] = load / read;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LoadFileAgainstReadingIt)
    ->ArgNames({"start_up", "n"})
    ->ArgsProduct({{0, 1}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
