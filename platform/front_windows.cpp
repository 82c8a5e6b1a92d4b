// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes are Qt's own modal windows; the dialogs in front are the ones whose modal runs
// began after this one's.
#include "platform/front_windows.h"

#include "platform/dialog.h"
#include "platform/test_hooks.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace jubelio::platform {

namespace {

// Outermost first.
std::vector<CDialog*> DialogsInFront(const CDialog& dialog) {
    std::vector<CDialog*> running = detail::RunningDialogs();
    auto it = std::find(running.begin(), running.end(), &dialog);
    if (it == running.end()) {
        return {};
    }
    return std::vector<CDialog*>(it + 1, running.end());
}

} // namespace

bool HasWindowInFront(const CDialog& dialog) {
    QWidget* modal = QApplication::activeModalWidget();
    return !DialogsInFront(dialog).empty() || (modal != nullptr && modal != dialog.Window());
}

void CloseWindowsInFront(const CDialog& dialog) {
    // A window that refuses to close stays the active modal one; remembering the tried ones
    // keeps the walk from looping on it.
    std::unordered_set<QWidget*> tried;
    for (QWidget* modal = QApplication::activeModalWidget();
         modal != nullptr && modal != dialog.Window() && tried.insert(modal).second;
         modal = QApplication::activeModalWidget()) {
        modal->close();
    }
    std::vector<CDialog*> inFront = DialogsInFront(dialog);
    for (auto it = inFront.rbegin(); it != inFront.rend(); ++it) {
        if (QWidget* window = (*it)->Window(); window != nullptr && tried.count(window) == 0) {
            window->close();
        }
    }
}

} // namespace jubelio::platform
