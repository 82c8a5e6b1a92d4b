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
    QApplication::setApplicationName(
        QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    // The menu entry's name, which Wayland compositors take as the window's app id, so docks
    // match the window to its launcher. On X11 they go by WM_CLASS, which Qt makes of the
    // executable's and the application's name ("jubelio"); the entry's StartupWMClass names it.
    QApplication::setDesktopFileName(QStringLiteral(JUBELIO_APP_ID));
    InitInstance();
    return 0;
}

std::string ApplicationName() {
    return QCoreApplication::instance() ? FromQString(QCoreApplication::applicationName())
                                        : std::string();
}

} // namespace jubelio::platform
