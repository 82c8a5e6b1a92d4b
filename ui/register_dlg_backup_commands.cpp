// The main window's commands that copy the register to a backup file and load it back.
#include "ui/register_dlg.h"

namespace jubelio {

void CRegisterDlg::OnSaveBackup() {}

void CRegisterDlg::OnLoadBackup() {}

} // namespace jubelio
