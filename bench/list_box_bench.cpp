// SPDX-License-Identifier: GPL-3.0-or-later
// The display list with 100,000 lines kept by the program: showing it, and one insertion at the
// top, on the offscreen platform.
#include "platform/dialog.h"
#include "platform/test_hooks.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using jubelio::platform::CDialog;
using jubelio::res::ControlKind;
using jubelio::res::DialogTemplate;

// The control id of the list box; GetListBox finds the template's one control by it.
constexpr int kList = 1000;
constexpr std::size_t kLines = 100000;

// A captioned window with one bordered, vertically scrolling list box; each benchmark attaches the
// source itself.
const DialogTemplate kWindow{
    9100,
    327,
    234,
    jubelio::res::kCaption,
    "List",
    "Fixedsys",
    8,
    0,
    {{kList, ControlKind::ListBox, 59, 2, 261, 180,
      jubelio::res::kBorder | jubelio::res::kVScroll | jubelio::res::kNotify, ""}}};

// Holds the 100,000 lines in a vector that the list reads through Count and Text; the insertion
// benchmark edits this vector directly and then tells the list of the change.
class Lines : public jubelio::platform::ListSource {
public:
    Lines() {
        for (std::size_t i = 0; i < kLines; ++i) {
            lines.push_back("Person " + std::to_string(i) + "   23 years   4 months  12 days");
        }
    }
    std::size_t Count() const override { return lines.size(); }
    const std::string& Text(std::size_t index) const override { return lines[index]; }
    std::vector<std::string> lines;
};

// Runs body inside the open window's modal loop and returns the seconds it took.
double TimeInWindow(const std::function<void(CDialog&)>& body) {
    double seconds = 0;
    // The hook runs once the window is open inside DoModal, so the time covers the body plus the
    // events and painting it causes; ending the dialog from the hook lets DoModal return.
    jubelio::platform::detail::SetDialogOpenedHook([&](CDialog& dialog) {
        const auto start = std::chrono::steady_clock::now();
        body(dialog);
        QApplication::processEvents();
        dialog.Window()->grab(); // lays out and paints the visible rows
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        dialog.EndDialog(jubelio::platform::IDCANCEL);
    });
    CDialog window(kWindow);
    window.DoModal();
    // The hook holds this call's body and seconds by reference, so it is cleared before they go
    // out of scope.
    jubelio::platform::detail::SetDialogOpenedHook({});
    return seconds;
}

void BM_ShowHundredThousandLines(benchmark::State& state) {
    Lines source;
    for (auto _ : state) {
        // With manual time, only the seconds measured inside the window count; opening and closing
        // it do not.
        state.SetIterationTime(
            TimeInWindow([&](CDialog& dialog) { dialog.GetListBox(kList).AttachSource(&source); }));
    }
}
BENCHMARK(BM_ShowHundredThousandLines)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InsertAtTopOfHundredThousandLines(benchmark::State& state) {
    Lines source;
    for (auto _ : state) {
        double seconds = 0;
        TimeInWindow([&](CDialog& dialog) {
            jubelio::platform::ListBox& list = dialog.GetListBox(kList);
            list.AttachSource(&source);
            // The attach and its layout settle untimed, so only the insertion and the repaint are
            // measured.
            QApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            source.lines.insert(source.lines.begin(), "New person");
            list.SourceInserted(0);
            dialog.Window()->grab();
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Undone after the timing, source first and then the list, so every iteration starts
            // from the same 100,000 lines.
            source.lines.erase(source.lines.begin());
            list.SourceDeleted(0);
        });
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_InsertAtTopOfHundredThousandLines)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform was already chosen, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication takes its own options out of argv before the benchmark library parses the rest.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
