// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows open in front of a dialog: dialogs of its commands and message boxes.
#pragma once

namespace jubelio::platform {

class CDialog;

// Whether a modal window other than the dialog's own is open in front of it.
bool HasWindowInFront(const CDialog& dialog);

// Closes every modal window in front of the dialog, the frontmost first, as their close boxes
// would: dialogs end with IDCANCEL, message boxes with their escape answer. Each one's modal
// loop returns once control goes back to it.
void CloseWindowsInFront(const CDialog& dialog);

} // namespace jubelio::platform
