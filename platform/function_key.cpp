// SPDX-License-Identifier: GPL-3.0-or-later
// A window shortcut: it fires only while the dialog's own window is active, so a dialog opened
// on top keeps F1 to itself.
#include "platform/function_key.h"

#include "platform/dialog.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace jubelio::platform {

void BindFunctionKey(CDialog& dialog, int number, int command) {
    QWidget* window = dialog.Window();
    if (window == nullptr || number < 1 || number > 35) {
        return;
    }
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1 + (number - 1)), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated,
                     [&dialog, command] { dialog.SendCommand(command); });
}

} // namespace jubelio::platform
