// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a large register, on the offscreen platform: start-up to the first paint
// (load of data.jub and the first relabel, which rebuilds the lists) against a bare dialog that
// reads the same file into a list in the same iteration, and one change of sort order.
#include "bench_support.h"
#include "generated_register.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/test_hooks.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "ui/register_dlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace jubelio;
namespace fs = std::filesystem;

constexpr std::size_t kPeople = 10000;
constexpr int kBareList = 1000;

// A dialog of the main window's size with nothing but a list box.
const res::DialogTemplate kBareWindow{9100,
                                      327,
                                      234,
                                      res::kCaption,
                                      "List",
                                      "Fixedsys",
                                      8,
                                      0,
                                      {{kBareList, res::ControlKind::ListBox, 59, 2, 261, 180,
                                        res::kBorder | res::kVScroll | res::kNotify, ""}}};

// The lines of a file as strings, for the bare dialog's list.
class FileLines : public platform::ListSource {
public:
    explicit FileLines(const std::string& path) : m_lines(bench::ReadFileLines(path)) {}
    std::size_t Count() const override { return m_lines.size(); }
    const std::string& Text(std::size_t index) const override { return m_lines[index]; }

private:
    std::vector<std::string> m_lines;
};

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
        WriteRegister(kPeople);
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

    static void WriteRegister(std::size_t people, bench::Names names = bench::Names::kPlain) {
        std::ofstream("data.jub", std::ios::binary) << bench::RegisterText(people, names);
    }

private:
    fs::path m_root;
};

// Seconds from the call to the first paint of the dialog whose modal loop `run` starts; `shown`
// runs first inside that loop.
double SecondsToFirstPaint(const std::function<void(platform::CDialog&)>& shown,
                           const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    platform::detail::SetDialogOpenedHook([&](platform::CDialog& dialog) {
        shown(dialog);
        QApplication::processEvents();
        dialog.Window()->grab(); // lays out and paints the visible rows
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        dialog.EndDialog(platform::IDCANCEL);
    });
    run();
    platform::detail::SetDialogOpenedHook({});
    return seconds;
}

// Start-up of the main window to its first paint, and in the same iteration a bare dialog that
// reads data.jub into strings and shows them in a list; the ratio of the two is a counter. The
// empty register shows what the window costs before it holds anyone; names:1 are Norwegian names in
// Windows-1252 instead of plain ones.
void BM_StartUpAgainstBareDialog(benchmark::State& state) {
    const auto people = static_cast<std::size_t>(state.range(0));
    Workspace::WriteRegister(people, static_cast<bench::Names>(state.range(1)));
    const auto bareSeconds = [] {
        std::unique_ptr<FileLines> lines;
        return SecondsToFirstPaint(
            [&](platform::CDialog& dialog) {
                dialog.GetListBox(kBareList).AttachSource(lines.get());
            },
            [&] {
                lines = std::make_unique<FileLines>("data.jub");
                platform::CDialog dialog(kBareWindow);
                dialog.DoModal();
            });
    };
    const auto windowSeconds = [&state, people] {
        return SecondsToFirstPaint([](platform::CDialog&) {},
                                   [&] {
                                       CRegisterDlg dlg;
                                       dlg.DoModal();
                                       if (dlg.Model().Count() != people) {
                                           state.SkipWithError("the register did not load whole");
                                       }
                                   });
    };
    // One untimed round first, so that neither side pays alone for what the process does once
    // (fonts, styles, the file in the page cache).
    bareSeconds();
    windowSeconds();
    double window = 0;
    double bare = 0;
    for (auto _ : state) {
        bare += bareSeconds();
        const double seconds = windowSeconds();
        window += seconds;
        state.SetIterationTime(seconds);
    }
    bench::ReportAgainstBaseline(state, "window_ms", window * 1000, "bare_ms", bare * 1000);
    Workspace::WriteRegister(kPeople);
}
BENCHMARK(BM_StartUpAgainstBareDialog)
    ->ArgNames({"people", "names"})
    ->Args({0, 0})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One click on a sort button or the reverse box of the open window, from chronological order
// forwards, until the window has painted the new order.
void BM_SortChange(benchmark::State& state) {
    const int button = static_cast<int>(state.range(0));
    const auto people = static_cast<std::size_t>(state.range(1));
    Workspace::WriteRegister(people);
    platform::detail::SetDialogOpenedHook([&state, button](platform::CDialog& dialog) {
        auto& window = static_cast<CRegisterDlg&>(dialog);
        QApplication::processEvents();
        for (auto _ : state) {
            window.SendCommand(button);
            QApplication::processEvents();
            dialog.Window()->grab();
            state.PauseTiming();
            window.SendCommand(button == IDC_REVERSE ? IDC_REVERSE : IDC_SORT_CHRONOLOGICAL);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        dialog.EndDialog(platform::IDCANCEL);
    });
    CRegisterDlg dlg;
    dlg.DoModal();
    platform::detail::SetDialogOpenedHook({});
    Workspace::WriteRegister(kPeople);
}
BENCHMARK(BM_SortChange)
    ->ArgNames({"control", "people"})
    ->ArgsProduct({{IDC_SORT_ALPHABETICAL, IDC_SORT_DATE, IDC_SORT_AGE, IDC_REVERSE},
                   {10000, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
