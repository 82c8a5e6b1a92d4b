// Seams through which the test harness and the developer tools watch the layer: dialogs as
// they open, message boxes answered without a user, the dialogs running now.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace jubelio::platform::detail {

struct MessageBoxShown {
    CDialog* owner;
    std::string text;    // Windows-1252, as the box holds it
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

// The dialogs whose modal run is under way, outermost first.
std::vector<CDialog*> RunningDialogs();

} // namespace jubelio::platform::detail
