// Walks Qt's stack of modal windows from the top down to the dialog.
#include "platform/front_windows.h"

#include "platform/dialog.h"

#include <QApplication>
#include <QWidget>

#include <unordered_set>

namespace jubelio::platform {

bool HasWindowInFront(const CDialog& dialog) {
    QWidget* front = QApplication::activeModalWidget();
    return front != nullptr && front != dialog.Window();
}

void CloseWindowsInFront(const CDialog& dialog) {
    // A window that refuses to close stays the active modal one; remembering the tried ones
    // keeps the walk from looping on it.
    std::unordered_set<QWidget*> tried;
    for (QWidget* front = QApplication::activeModalWidget();
         front != nullptr && front != dialog.Window() && tried.insert(front).second;
         front = QApplication::activeModalWidget()) {
        front->close();
    }
}

} // namespace jubelio::platform
