// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes on QMessageBox, answered by the test harness when it is installed.
#include "platform/message_box.h"

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/dialog_window.h"
#include "platform/qt_text.h"
#include "platform/test_hooks.h"

#include <QMessageBox>

namespace jubelio::platform {

namespace {

// The one hook slot that SetMessageBoxHook fills and MessageBox reads; it stays empty until a hook
// is set.
detail::MessageBoxHook& Hook() {
    return detail::HookSlot<detail::MessageBoxHook>();
}

} // namespace

namespace detail {

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook() = std::move(hook);
}

} // namespace detail

int MessageBox(CDialog* owner, std::string_view text, std::optional<std::string_view> caption,
               unsigned type) {
    QWidget* parent = owner ? owner->Window() : nullptr;
    // Without an owner's window, the box sits over the dialog in front; with neither, it has no
    // parent.
    if (!parent) {
        CDialog* front = detail::FrontDialog();
        parent = front ? front->Window() : nullptr;
    }
    // The low four bits of type choose the buttons and the next four the icon, so MB_YESNO |
    // MB_ICONWARNING | MB_DEFBUTTON2 makes yesNo, warning and defaultNo all true; MB_DEFBUTTON2 is
    // ignored for an OK box.
    const bool yesNo = (type & 0xFu) == MB_YESNO;
    const bool warning = (type & 0xF0u) == MB_ICONWARNING;
    const bool defaultNo = yesNo && (type & MB_DEFBUTTON2) != 0;
    // Only std::nullopt falls back to the application's name; an empty caption stays empty, and
    // WindowTitleText then shows a blank title.
    const std::string shownCaption = caption ? std::string(*caption) : ApplicationName();

    QMessageBox box(parent);
    // Plain text: line breaks break the line and '&' is an ordinary character.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setWindowTitle(WindowTitleText(shownCaption));
    box.setIcon(warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }

    // The box is fully built before the hook is asked, so the hook sees the text, icon and buttons
    // as the box holds them. The hook's return value is passed back unchanged, and the box is
    // never shown.
    if (Hook()) {
        detail::MessageBoxShown shown{owner,
                                      FromQString(box.text()),
                                      shownCaption,
                                      caption.has_value(),
                                      box.icon() == QMessageBox::Warning,
                                      box.standardButtons() == (QMessageBox::Yes | QMessageBox::No),
                                      defaultNo};
        return Hook()(shown);
    }
    // exec blocks in the box's modal loop. For a yes/no box, any answer other than Yes, such as
    // closing the box, counts as IDNO.
    const int answer = box.exec();
    if (yesNo) {
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    }
    return IDOK;
}

} // namespace jubelio::platform
