// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar folder of a register of N people: the first export into an empty folder, and an
// export after one person's date changed (one file written, one removed, every other file read
// and found unchanged), each against writing N new small files of the same sizes plainly into an
// empty folder (open, write, close), timed by turns in the same iterations. By the wall clock: the
// safe save waits for the disk, which the thread's CPU time would not show.
#include "bench_support.h"
#include "generated_register.h"
#include "storage/vdir_export.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace jubelio;

constexpr std::string_view kStamp = "20261214T100000Z";

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

RegisterLists ListsOf(const std::vector<std::string>& records) {
    RegisterLists lists;
    for (const std::string& record : records) {
        lists.Insert(lists.Count(), record, record);
    }
    return lists;
}

// A folder of its own under /tmp, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string folder = "/tmp/jubelio-bench-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_path = folder;
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The files the export writes, by name.
std::vector<std::pair<std::string, std::string>> CalendarFiles(const RegisterLists& lists) {
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        if (const auto event = ComposeEvent(lists.Record(i), {})) {
            files.emplace_back(event->uid + ".ics", CalendarText(event->Text(kStamp)));
        }
    }
    return files;
}

// The baseline: every file written plainly, in the milliseconds it took.
double TimedPlainWrite(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& files) {
    const double start = WallMilliseconds();
    for (const auto& [name, bytes] : files) {
        const int fd = open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
        close(fd);
    }
    return WallMilliseconds() - start;
}

// The baseline of an iteration: the files written into a new folder, which is removed untimed.
double PlainWriteIntoANewFolder(benchmark::State& state,
                                const std::vector<std::pair<std::string, std::string>>& files) {
    double took = 0;
    {
        const ScratchFolder baseline;
        took = TimedPlainWrite(baseline.Path(), files);
        state.PauseTiming();
    }
    state.ResumeTiming();
    return took;
}

// The exports of a benchmark: their milliseconds and what they wrote and removed.
struct Exports {
    double milliseconds = 0;
    std::size_t written = 0;
    std::size_t removed = 0;

    void Run(const std::string& folder, const RegisterLists& lists) {
        const double start = WallMilliseconds();
        const VdirExport result = ExportVdir(folder, lists, {}, kStamp);
        milliseconds += WallMilliseconds() - start;
        if (result.error != 0) {
            std::abort();
        }
        written += result.written;
        removed += result.removed;
    }

    void Report(benchmark::State& state, double plain) const {
        bench::ReportAgainstBaseline(state, "export_ms", milliseconds, "plain_write_ms", plain);
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["written"] = static_cast<double>(written) / iterations;
        state.counters["removed"] = static_cast<double>(removed) / iterations;
    }
};

void BM_FirstExportAgainstPlainWrites(benchmark::State& state) {
    const RegisterLists lists =
        ListsOf(bench::GeneratedRecords(static_cast<std::size_t>(state.range(0))));
    const auto files = CalendarFiles(lists);
    double plain = 0;
    Exports exports;
    for (auto _ : state) {
        plain += PlainWriteIntoANewFolder(state, files);
        {
            const ScratchFolder calendar;
            exports.Run(calendar.Path(), lists);
            state.PauseTiming(); // removing the folder is neither's
        }
        state.ResumeTiming();
    }
    exports.Report(state, plain);
}
BENCHMARK(BM_FirstExportAgainstPlainWrites)
    ->ArgNames({"n"})
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Each iteration moves one person's birthday a day on or back: the export writes that person's new
// file and removes the old one.
void BM_ExportWithOneChangeAgainstPlainWrites(benchmark::State& state) {
    std::vector<std::string> records =
        bench::GeneratedRecords(static_cast<std::size_t>(state.range(0)));
    const auto files = CalendarFiles(ListsOf(records));
    records[records.size() / 2] = ComposeRecord("Changed Person", "15", "6", "1970", "");
    const RegisterLists before = ListsOf(records);
    records[records.size() / 2] = ComposeRecord("Changed Person", "16", "6", "1970", "");
    const RegisterLists after = ListsOf(records);
    const ScratchFolder calendar;
    Exports first;
    first.Run(calendar.Path(), before);
    double plain = 0;
    Exports exports;
    bool moved = false;
    for (auto _ : state) {
        plain += PlainWriteIntoANewFolder(state, files);
        moved = !moved;
        exports.Run(calendar.Path(), moved ? after : before);
    }
    exports.Report(state, plain);
}
BENCHMARK(BM_ExportWithOneChangeAgainstPlainWrites)
    ->ArgNames({"n"})
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// Why the export saves its files together: SafeSaveAll against SafeSave for each file, which
// syncs every file and the folder after it, and looks through the folder for temporary files left
// by a killed save each time. The same new files, of the calendar's sizes, into new folders.
void BM_SaveAllAgainstOneByOne(benchmark::State& state) {
    const auto files =
        CalendarFiles(ListsOf(bench::GeneratedRecords(static_cast<std::size_t>(state.range(0)))));
    double oneByOne = 0;
    double together = 0;
    for (auto _ : state) {
        const ScratchFolder first;
        const ScratchFolder second;
        std::vector<FileToSave> saves;
        for (const auto& [name, bytes] : files) {
            saves.push_back({second.Path() + "/" + name, bytes});
        }
        double start = WallMilliseconds();
        for (const auto& [name, bytes] : files) {
            if (SafeSave(first.Path() + "/" + name, bytes, LinkRule::kOwnLinksOnly).error != 0) {
                std::abort();
            }
        }
        oneByOne += WallMilliseconds() - start;
        start = WallMilliseconds();
        if (SafeSaveAll(saves, LinkRule::kOwnLinksOnly).failure.error != 0) {
            std::abort();
        }
        together += WallMilliseconds() - start;
    }
    bench::ReportAgainstBaseline(state, "together_ms", together, "one_by_one_ms", oneByOne);
}
BENCHMARK(BM_SaveAllAgainstOneByOne)
    ->ArgNames({"n"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
