// SPDX-License-Identifier: GPL-3.0-or-later
// Jubelio: a birthday register. The command line is answered first, without a window; only
// when it asks for none of the modes does the window start, on data.jub in the working
// directory.
#include "cli/run.h"
#include "ui/register_app.h"

namespace {

jubelio::CRegisterApp theApp;

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = jubelio::cli::RunCommandLine(argc, argv)) {
        return *status;
    }
    // Every argument has been taken by the command line, so none reaches Qt, where a folder
    // named like one of Qt's own options (-reverse) would change the window.
    int windowArgc = 1;
    return theApp.Run(windowArgc, argv);
}
