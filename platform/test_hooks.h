// SPDX-License-Identifier: GPL-3.0-or-later
// Seams through which the test harness and the developer tools watch the layer: dialogs as
// they open, message boxes answered without a user, the dialogs running now.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::platform::detail {

// Where the layer keeps the hook of type Hook (one per type; empty until set).
template <typename Hook> Hook& HookSlot() {
    static Hook hook;
    return hook;
}

struct MessageBoxShown {
    CDialog* owner;
    std::string text;    // as the box holds it
    std::string caption; // the given caption, or the application's name
    bool captionGiven;
    bool warningIcon;
    bool yesNo;
    bool defaultNo;
};

// While set, MessageBox builds its box but asks the hook for the answer instead of showing it.
using MessageBoxHook = std::function<int(const MessageBoxShown&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// While set, runs inside each dialog's modal loop as soon as the dialog has opened.
using DialogOpenedHook = std::function<void(CDialog&)>;
void SetDialogOpenedHook(DialogOpenedHook hook);

// While set, called when a dialog with a template is asked for a control it does not hold, or for a
// list box with an id that is no list box (what: "control" or "list box"). Without it the caller
// gets an inert stand-in, as the program does; the test harness makes such a call fail.
using UnknownControlHook =
    std::function<void(const CDialog& dialog, int id, std::string_view what)>;
void SetUnknownControlHook(UnknownControlHook hook);

// The dialogs whose modal run is under way, outermost first.
std::vector<CDialog*> RunningDialogs();

} // namespace jubelio::platform::detail
