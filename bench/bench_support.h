// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the thread's CPU time, the counters for a figure against its
// baseline and for peak memory, a file of their own, the baseline read of a file into strings,
// and asking for the display lines a window shows.
#pragma once

#include "core/register_model.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::bench {

// CPU time of this thread in milliseconds: what the ratios are made of, so that other work on a
// shared machine disturbs them as little as possible.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// `measured` and `baseline` are the totals over all iterations, timed by turns in the same
// iterations; the counters give each per iteration and their ratio.
inline void ReportAgainstBaseline(benchmark::State& state, const std::string& measuredName,
                                  double measured, const std::string& baselineName,
                                  double baseline) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters[measuredName] = measured / iterations;
    state.counters[baselineName] = baseline / iterations;
    state.counters["ratio"] = baseline > 0 ? measured / baseline : 0;
}

inline void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A file named `name` holding `contents`, in a folder of its own under /tmp; both are removed
// with the object.
class ScratchFile {
public:
    ScratchFile(std::string_view name, const std::string& contents) {
        std::string folder = "/tmp/jubelio-bench-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_folder = folder;
        m_path = m_folder + "/" + std::string(name);
        std::ofstream(m_path, std::ios::binary) << contents;
    }
    ~ScratchFile() {
        unlink(m_path.c_str());
        rmdir(m_folder.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
};

// The baseline of reading a file: every line of it as a string.
inline std::vector<std::string> ReadFileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// The baseline read of the file, timed: the thread's milliseconds it took.
inline double TimedFileRead(const std::string& path) {
    const double start = ThreadMilliseconds();
    std::vector<std::string> lines = ReadFileLines(path);
    const double took = ThreadMilliseconds() - start;
    benchmark::DoNotOptimize(lines.data());
    return took; // the lines are freed untimed
}

// Display lines are formed when first asked for; a window shows about this many rows at once, so
// a load or a rebuild measured as the window sees it asks for these.
inline constexpr std::size_t kShownRows = 50;

inline void AskForShownLines(const RegisterModel& model) {
    for (std::size_t i = 0; i < kShownRows && i < model.Count(); ++i) {
        benchmark::DoNotOptimize(model.Line(i).data());
    }
}

} // namespace jubelio::bench
