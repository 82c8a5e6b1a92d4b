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
    InitInstance();
    return 0;
}

std::string ApplicationName() {
    return QCoreApplication::instance() ? FromQString(QCoreApplication::applicationName())
                                        : std::string();
}

} // namespace jubelio::platform
