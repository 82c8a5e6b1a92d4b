// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers the program and the layer agree on: the results of dialogs and message boxes, the
// kinds of message box, the notifications a control can send and the window commands of the
// system-menu stand-in.
#pragma once

#include "res/resource_ids.h"

namespace jubelio::platform {

// Results of DoModal and of MessageBox; IDOK and IDCANCEL are also the ids of the OK and Cancel
// buttons, which the resources name.
using jubelio::IDCANCEL;
using jubelio::IDOK;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The type argument of MessageBox: one button set, optionally combined with the icon.
enum MessageBoxType : unsigned {
    MB_OK = 0x0,
    MB_YESNO = 0x4,
    MB_ICONWARNING = 0x30,
    // With MB_YESNO: No is the default button, for questions whose yes can destroy data.
    MB_DEFBUTTON2 = 0x100,
};

// What a control reports to its dialog besides a click.
enum class Notification {
    Clicked,         // push button, check box, radio button: the user pressed it
    KillFocus,       // edit: the input focus left the field for another control of the dialog
    MaxText,         // edit: a typed character was refused because the field is full
    InputRefused,    // edit: a pasted or dropped text was refused: it holds a control character
    DoubleClick,     // list box with kNotify: double-click inside the list
    SelectionChange, // list box with kNotify: the user changed the selection
};

// Commands of the system-menu stand-in (low four bits clear, so that a program can append
// commands of its own below 0xF000).
inline constexpr int kSysCommandMinimize = 0xF020;
inline constexpr int kSysCommandMaximize = 0xF030;
inline constexpr int kSysCommandRestore = 0xF120;
inline constexpr int kSysCommandClose = 0xF060;

} // namespace jubelio::platform
