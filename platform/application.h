// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: it owns the Qt application and runs the program's InitInstance, which
// is the program's whole life (the main window runs modally inside it).
#pragma once

#include <string>

namespace jubelio::platform {

class CWinApp {
public:
    CWinApp() = default;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp() = default;

    // Creates the Qt application (its name is the executable's file name without extension, its
    // desktop file name the menu entry's), runs InitInstance and returns the process's exit
    // code (0).
    int Run(int& argc, char** argv);

protected:
    // The program's start; its result is not used, the program ends when it returns.
    virtual bool InitInstance() = 0;
};

// The application's name: the executable's file name without extension ("jubelio").
std::string ApplicationName();

} // namespace jubelio::platform
