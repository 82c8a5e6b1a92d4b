// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog's controls are made: one maker per kind of control, and the one function that
// builds a control from its template row and finishes it (place, focus, visibility, state, the
// window's key and focus watch).
#pragma once

#include "res/dialog_template.h"

#include <Qt>

#include <cstddef>
#include <string_view>

class QWidget;

namespace jubelio::platform {
class CDialog;
} // namespace jubelio::platform

namespace jubelio::platform::detail {

class DialogWindow;

// What a maker needs besides the template row.
struct ControlSite {
    CDialog& dialog;        // receives the control's commands and notifications
    QWidget* parent;        // the client area
    std::size_t radioGroup; // the radio group a radio button joins
    std::string_view text;  // the row's text in the dialog's language
};

// Builds the control of a template row in the window's client area and finishes it.
QWidget* BuildControl(DialogWindow& window, const res::ControlTemplate& control,
                      std::size_t radioGroup);

// Whether a control of this kind can take the focus and works by keyboard or mouse.
bool IsInteractive(res::ControlKind kind);

// The frame and scroll bars a bordered, scrolling control (edit, list box) asks for.
int FrameOf(const res::ControlTemplate& control);
Qt::ScrollBarPolicy VerticalScrollBarOf(const res::ControlTemplate& control);
Qt::ScrollBarPolicy HorizontalScrollBarOf(const res::ControlTemplate& control);

} // namespace jubelio::platform::detail
