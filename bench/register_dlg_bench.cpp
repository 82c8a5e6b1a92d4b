// The main window with a large register, on the offscreen platform: start-up (load of data.jub
// and the first relabel, which rebuilds the lists) and one change of sort order.
#include "core/record.h"
#include "platform/clock.h"
#include "platform/test_hooks.h"
#include "res/resource_ids.h"
#include "ui/register_dlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace jubelio;
namespace fs = std::filesystem;

constexpr std::size_t kPeople = 10000;

// The same register as the core's benchmarks: distinct people, dates spread over the year and a
// century, a third with a memo list, in a fixed pseudo-random order.
std::string GeneratedRegisterFile(std::size_t count) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1900, 2020);
    const char* const surnames[] = {"Hansen",   "Johansen", "Olsen",  "Larsen",
                                    "Andersen", "Pedersen", "Nilsen", "Kristiansen"};
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = "Person " + std::to_string(i) + " " + surnames[i % 8];
        std::string memo = i % 3 == 0 ? " #1998 a book#2001 trip to Bergen" : "";
        text += "1001:" +
                ComposeRecord(name, std::to_string(day(random)), std::to_string(month(random)),
                              std::to_string(year(random)), memo) +
                "\r\n";
    }
    return text;
}

// A working directory with data.jub and empty settings, for the whole run.
class Workspace {
public:
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "jubelio-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_root = pattern;
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        fs::current_path(m_root);
        std::ofstream(m_root / "data.jub", std::ios::binary) << GeneratedRegisterFile(kPeople);
        platform::SystemTime today;
        today.year = 1999;
        today.month = 2;
        today.day = 13;
        today.hour = 12;
        platform::SetClockForTesting(today);
    }
    ~Workspace() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(m_root, ignored);
    }

private:
    fs::path m_root;
};

// From constructing the window to its first showing: the load inserts every person
// chronologically, and the first relabel rebuilds the lists once more.
void BM_StartUp(benchmark::State& state) {
    platform::detail::SetDialogOpenedHook(
        [](platform::CDialog& dialog) { dialog.EndDialog(platform::IDCANCEL); });
    for (auto _ : state) {
        CRegisterDlg dlg;
        dlg.DoModal();
        if (dlg.m_lists.Count() != kPeople) {
            state.SkipWithError("the register did not load whole");
        }
    }
    platform::detail::SetDialogOpenedHook({});
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

// One click on a sort button of the open window, from chronological order.
void BM_SortChange(benchmark::State& state) {
    const int button = static_cast<int>(state.range(0));
    platform::detail::SetDialogOpenedHook([&state, button](platform::CDialog& dialog) {
        auto& window = static_cast<CRegisterDlg&>(dialog);
        for (auto _ : state) {
            window.SendCommand(button);
            state.PauseTiming();
            window.SendCommand(IDC_SORT_CHRONOLOGICAL);
            state.ResumeTiming();
        }
        dialog.EndDialog(platform::IDCANCEL);
    });
    CRegisterDlg dlg;
    dlg.DoModal();
    platform::detail::SetDialogOpenedHook({});
}
BENCHMARK(BM_SortChange)
    ->Arg(IDC_SORT_ALPHABETICAL)
    ->Arg(IDC_SORT_DATE)
    ->Arg(IDC_SORT_AGE)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Workspace workspace;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
