// SPDX-License-Identifier: GPL-3.0-or-later
// The application object over QApplication.
#include "platform/application.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QFileInfo>

namespace jubelio::platform {

int CWinApp::Run(int& argc, char** argv) {
    QApplication application(argc, argv);
    // The program lives as long as InitInstance; a closed window must not end the event loops
    // of the dialogs still running.
    QApplication::setQuitOnLastWindowClosed(false);
    // The menu entry's name, which Wayland compositors take as the window's app id and X11 window
    // managers as the class of WM_CLASS (Qt makes it of the application's name), so that docks
    // match the window to its launcher. Captions use the program's own name (ApplicationName).
    QApplication::setApplicationName(QStringLiteral(JUBELIO_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(JUBELIO_APP_ID));
    InitInstance();
    return 0;
}

std::string ApplicationName() {
    return QCoreApplication::instance()
               ? FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
               : std::string();
}

} // namespace jubelio::platform
