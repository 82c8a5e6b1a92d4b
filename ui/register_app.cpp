// Runs the main window modally; the program ends when it closes. A termination signal closes it
// the way its close box does, so that unsaved changes are saved on the way out.
#include "ui/register_app.h"

#include "platform/termination.h"
#include "ui/register_dlg.h"

namespace jubelio {

bool CRegisterApp::InitInstance() {
    CRegisterDlg dlg;
    platform::InstallTerminationHandler([&dlg] { dlg.EndByRequest(); });
    dlg.DoModal();
    // The window is gone; a late signal finds nothing to close.
    platform::InstallTerminationHandler([] {});
    return false;
}

} // namespace jubelio
