// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: captions are named after the executable, and the Qt application carries
// the menu entry's name, which Wayland compositors give the window as its app id and X11 as its
// class. Its own main()
// (GoogleTest's): the application object makes the one QApplication itself.
#include "platform/application.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

class RecordingApp : public CWinApp {
public:
    QString desktopFileName;
    QString qtApplicationName;
    std::string applicationName;

protected:
    bool InitInstance() override {
        desktopFileName = QGuiApplication::desktopFileName();
        qtApplicationName = QGuiApplication::applicationName();
        applicationName = ApplicationName();
        return true;
    }
};

TEST(Application, NamedAfterTheExecutableAndTheMenuEntry) {
    RecordingApp app;
    char name[] = "application_test";
    char* argv[] = {name, nullptr};
    int argc = 1;
    EXPECT_EQ(app.Run(argc, argv), 0);

    // Captions name the program; X11's window class (Qt's application name) is the menu entry's.
    EXPECT_EQ(app.applicationName, "application_test");
    EXPECT_EQ(app.qtApplicationName, app.desktopFileName);
    // The installed menu entry is the desktop file name with ".desktop".
    const QString entry =
        QStringLiteral(JUBELIO_DESKTOP_DIR "/") + app.desktopFileName + QStringLiteral(".desktop");
    EXPECT_FALSE(app.desktopFileName.isEmpty());
    EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();
}

} // namespace
} // namespace jubelio::platform::test
