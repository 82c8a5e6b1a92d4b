// SPDX-License-Identifier: GPL-3.0-or-later
// Function keys as commands of a running dialog (F1 for help), since templates carry no keys.
#pragma once

namespace jubelio::platform {

class CDialog;

// While the dialog's window exists, pressing F<number> anywhere in it sends command to it, as
// SendCommand does. Call once the window exists (OnInitDialog); it ends with the window.
void BindFunctionKey(CDialog& dialog, int number, int command);

} // namespace jubelio::platform
