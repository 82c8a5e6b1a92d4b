// SPDX-License-Identifier: GPL-3.0-or-later
// The table of makers, one per kind of control, and the finishing every control gets.
#include "platform/control_factory.h"

#include "platform/button_widgets.h"
#include "platform/dialog_layout.h"
#include "platform/dialog_window.h"
#include "platform/edit_widgets.h"
#include "platform/list_view.h"
#include "platform/picture.h"
#include "platform/static_text.h"

#include <QFrame>

#include <algorithm>
#include <array>

namespace jubelio::platform::detail {

namespace {

using Maker = QWidget* (*)(const ControlSite& site, const res::ControlTemplate& control);

// One row of the maker table: a control kind and the function that builds its widget.
struct KindMaker {
    res::ControlKind kind;
    Maker make;
};

// clang-format off
constexpr std::array<KindMaker, 8> kMakers = {{
    {res::ControlKind::PushButton,  MakePushButton},
    {res::ControlKind::CheckBox,    MakeCheckBox},
    {res::ControlKind::RadioButton, MakeRadioButton},
    {res::ControlKind::GroupBox,    MakeGroupBox},
    {res::ControlKind::StaticText,  MakeStaticText},
    {res::ControlKind::Edit,        MakeEdit},
    {res::ControlKind::ListBox,     MakeListView},
    {res::ControlKind::Icon,        MakePicture},
}};
// clang-format on

// Place, focus, visibility, state and the window's watch: what every control gets, whatever
// its kind.
void FinishControl(DialogWindow& window, const res::ControlTemplate& control, QWidget* widget) {
    // The template's rectangle is converted in the window's dialog units.
    widget->setGeometry(TemplateRect(window.Units(), control));
    const bool tabStop = (control.style & res::kTabStop) != 0;
    // Example: an edit without kTabStop gets ClickFocus, so a click focuses it but Tab skips it. A
    // static text never takes the focus, even with kTabStop.
    widget->setFocusPolicy(!IsInteractive(control.kind) ? Qt::NoFocus
                           : tabStop                    ? Qt::StrongFocus
                                                        : Qt::ClickFocus);
    widget->setHidden((control.style & res::kHidden) != 0);
    widget->setEnabled((control.style & res::kDisabled) == 0);
    // The window filters every control's events, which is how it sees their keys and focus
    // changes.
    widget->installEventFilter(&window);
}

} // namespace

QWidget* BuildControl(DialogWindow& window, const res::ControlTemplate& control,
                      std::size_t radioGroup) {
    // control.kind must have a row in kMakers: the result is dereferenced without a check against
    // end.
    const auto maker = std::find_if(kMakers.begin(), kMakers.end(),
                                    [&](const KindMaker& m) { return m.kind == control.kind; });
    // The site's fields are, in order: the dialog, the window's client area, the radio group, and
    // the row's text in the dialog's current language.
    QWidget* widget = maker->make({window.Dialog(), window.Client(), radioGroup,
                                   control.text.In(window.Dialog().TextLanguage())},
                                  control);
    // Finishing comes after the maker, so the template's place, focus policy, hidden and disabled
    // bits win over anything the maker set.
    FinishControl(window, control, widget);
    return widget;
}

bool IsInteractive(res::ControlKind kind) {
    switch (kind) {
    case res::ControlKind::PushButton:
    case res::ControlKind::CheckBox:
    case res::ControlKind::RadioButton:
    case res::ControlKind::Edit:
    case res::ControlKind::ListBox:
        return true;
    case res::ControlKind::GroupBox:
    case res::ControlKind::StaticText:
    case res::ControlKind::Icon:
        return false;
    }
    // Reached only for a value outside the enumerators listed above.
    return false;
}

int FrameOf(const res::ControlTemplate& control) {
    // The two frame flags are combined into one int, which the caller passes to its frame.
    return (control.style & res::kBorder) ? (QFrame::StyledPanel | QFrame::Sunken)
                                          : QFrame::NoFrame;
}

Qt::ScrollBarPolicy VerticalScrollBarOf(const res::ControlTemplate& control) {
    // ScrollBarAsNeeded shows the bar only when the content overflows; without the style bit there
    // is never a bar.
    return (control.style & res::kVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

Qt::ScrollBarPolicy HorizontalScrollBarOf(const res::ControlTemplate& control) {
    return (control.style & res::kHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace jubelio::platform::detail
