// The main window's commands that add, change and remove one person.
#include "ui/register_dlg.h"

namespace jubelio {

void CRegisterDlg::OnNew() {}

void CRegisterDlg::OnEdit() {}

void CRegisterDlg::OnDelete() {}

} // namespace jubelio
