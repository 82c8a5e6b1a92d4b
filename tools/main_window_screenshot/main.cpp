// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures: a few people in a fresh working directory, a fixed day, the
// window grabbed on the offscreen platform and written as PNG. --norwegian starts the program in
// Norwegian; --person takes the person dialog of someone with a memo list instead; --enlarged
// takes the main window enlarged, with a register too long for it and one name wider than it;
// --find TEXT (with --enlarged) runs Find for TEXT from the top and takes the window with the
// person found selected and the Find dialog, opened again, in front of it.
//   main_window_screenshot [--norwegian] [--person | --enlarged [--find TEXT]] <output.png>
#include "platform/clock.h"
#include "platform/list_box.h"
#include "platform/test_hooks.h"
#include "res/resource_ids.h"
#include "ui/register_dlg.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool norwegian = false;
    bool person = false;
    bool enlarged = false;
    const char* findText = nullptr;
    const char* outputArg = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--norwegian") {
            norwegian = true;
        } else if (arg == "--person") {
            person = true;
        } else if (arg == "--enlarged") {
            enlarged = true;
        } else if (arg == "--find" && i + 1 < argc) {
            findText = argv[++i];
        } else if (!outputArg && !arg.starts_with("-")) {
            outputArg = argv[i];
        } else {
            outputArg = nullptr;
            break;
        }
    }
    if (!outputArg || (person && enlarged) || (findText && !enlarged)) {
        std::fprintf(stderr,
                     "usage: %s [--norwegian] [--person | --enlarged [--find TEXT]] <output.png>\n",
                     argv[0]);
        return 2;
    }
    const fs::path output = fs::absolute(outputArg);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    std::string pattern = (fs::temp_directory_path() / "jubelio-shot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    const fs::path root = pattern;
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    fs::current_path(root);
    if (norwegian) {
        fs::create_directories(root / "config");
        std::ofstream(root / "config" / "jubelio.ini") << "[MJUB]\nLANG=N\n";
    }
    std::ofstream data(root / "data.jub", std::ios::binary);
    data << "1001:Anna Lind#7 3 1962#\r\n"
            "1001:Bj\xF8rn Haugen#14 2 1970# #1998 a book#2001 trip to Bergen\r\n"
            "1001:Cecilie Berg#12 2 1950#\r\n"
            "1001:Dag Solberg#13 2 1989#\r\n"
            "1001:Eva Nilsen#29 5 2001#\r\n"
            "1001:Frode Larsen#2 11 1944#\r\n"
            "1001:Grete Moe#20 4 1975#\r\n";
    if (enlarged) {
        // More people than the window shows, on days spread over the year, and one name that
        // takes the list's width.
        const char* first[] = {"Hanne", "Ivar", "Jorunn", "Knut", "Liv", "Magnus", "Nora", "Ola"};
        const char* last[] = {"Aas", "Bakke", "Dahl", "Eide", "Foss", "Hansen", "Lie", "Vik"};
        for (int i = 0; i < 48; ++i) {
            data << "1001:" << first[i % 8] << ' ' << last[(i * 3 + i / 8) % 8] << '#'
                 << 1 + (i * 11) % 28 << ' ' << 1 + (i * 5) % 12 << ' ' << 1940 + (i * 7) % 70
                 << "#\r\n";
        }
        data << "1001:Maria Magdalena Kristiansen-Wilhelmsen Ytterst\xF8yl Bergersen#16 2 1958#\r\n"
                "1001:Sigrid \xD8"
                "deg\xE5rd#20 12 1948#\r\n";
    }
    data.close();
    jubelio::platform::SystemTime today;
    today.year = 2027;
    today.month = 2;
    today.day = 13;
    today.hour = 12;
    jubelio::platform::SetClockForTesting(today);

    bool saved = false;
    int findDialogs = 0;
    QWidget* mainWindow = nullptr;
    jubelio::platform::detail::SetDialogOpenedHook([&](jubelio::platform::CDialog& dialog) {
        if (dialog.Template()->id == jubelio::IDD_FIND) {
            if (++findDialogs == 1) {
                dialog.GetDlgItem(jubelio::IDC_FIND_TEXT).SetWindowText(findText);
                dialog.SendCommand(jubelio::platform::IDOK);
                return;
            }
            // The dialog as it stands in front of the window, with a frame and its caption.
            QApplication::processEvents();
            QPixmap shot = mainWindow->grab();
            const QPixmap find = dialog.Window()->grab();
            const int titleHeight = 22;
            const QRect frame(shot.width() - find.width() - 48, 72, find.width() + 1,
                              find.height() + titleHeight + 1);
            QPainter painter(&shot);
            painter.fillRect(frame, mainWindow->palette().color(QPalette::Mid));
            painter.setPen(mainWindow->palette().color(QPalette::WindowText));
            painter.drawText(frame.adjusted(8, 0, 0, -find.height() - 1),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromStdString(dialog.GetWindowText()));
            painter.drawPixmap(frame.left() + 1, frame.top() + titleHeight + 1, find);
            painter.drawRect(frame);
            painter.end();
            saved = shot.save(QString::fromStdString(output.string()), "PNG");
            dialog.EndDialog(jubelio::platform::IDCANCEL);
            return;
        }
        if (person && dialog.Template()->id == jubelio::IDD_REGISTER) {
            // Edit the person with a memo list; the person dialog then comes here itself.
            jubelio::platform::ListBox& list = dialog.GetListBox(jubelio::IDC_DISPLAY_LIST);
            for (int i = 0; i < list.GetCount(); ++i) {
                if (list.GetText(i).starts_with("Bj")) {
                    list.SetCurSel(i);
                }
            }
            dialog.SendCommand(jubelio::IDC_EDIT);
            dialog.EndDialog(jubelio::platform::IDCANCEL);
            return;
        }
        QWidget* window = dialog.Window();
        if (enlarged) {
            window->resize(960, 640);
        }
        QApplication::processEvents();
        if (findText) {
            mainWindow = window;
            dialog.SendCommand(jubelio::ID_FILE_FIND);
            dialog.SendCommand(jubelio::ID_FILE_FIND);
            dialog.EndDialog(jubelio::platform::IDCANCEL);
            return;
        }
        saved = window->grab().save(QString::fromStdString(output.string()), "PNG");
        dialog.EndDialog(jubelio::platform::IDCANCEL);
    });
    jubelio::CRegisterDlg dlg;
    dlg.DoModal();

    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root, ignored);
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
