// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the Qt application it makes is named after the executable, and carries
// the menu entry's name, which Wayland compositors give the window as its app id. Its own main()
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
    std::string applicationName;

protected:
    bool InitInstance() override {
        desktopFileName = QGuiApplication::desktopFileName();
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

    EXPECT_EQ(app.applicationName, "application_test");
    // The installed menu entry is the desktop file name with ".desktop".
    const QString entry =
        QStringLiteral(JUBELIO_DESKTOP_DIR "/") + app.desktopFileName + QStringLiteral(".desktop");
    EXPECT_FALSE(app.desktopFileName.isEmpty());
    EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();
}

} // namespace
} // namespace jubelio::platform::test
