// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its start is the program's whole life, which is the main window's.
#pragma once

#include "platform/application.h"

namespace jubelio {

class CRegisterApp : public platform::CWinApp {
protected:
    bool InitInstance() override;
};

} // namespace jubelio
