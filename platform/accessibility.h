// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about a dialog's controls (over AT-SPI on Linux): the right role
// for every control the layer draws itself, names for controls that show no text of their own,
// a description of a picture painted on the client area, only the controls shown, and the main
// window as a frame.
#pragma once

#include <string_view>

class QString;
class QWidget;

namespace jubelio::platform {

class CDialog;
class Control;

// Gives the controls the layer draws itself their role and spoken name. Called once before the
// first window is built; further calls do nothing.
void InstallAccessibility();

namespace detail {
class RadioButton;
}

// A radio button of the layer is announced as one, checked or not, and can be pressed.
void RegisterRadioButton(detail::RadioButton* button);

// The label's text, without its access key marks, becomes the spoken name of the control it
// names; called again whenever the label's text changes, so the name follows the language.
void NameByLabel(QWidget* named, const QString& labelText);

// Tells screen readers that the children of a container changed: a control was shown or hidden.
void TellChildrenChanged(QWidget* container);

// An explicit spoken name for a control without a label.
void SetAccessibleName(Control& control, std::string_view name);

// Tells screen readers that a picture is painted at this rectangle of the dialog's client area
// (pixels) and what it shows. A second call moves and renames the same picture.
void DescribePicture(CDialog& dialog, int x, int y, int width, int height,
                     std::string_view description);

} // namespace jubelio::platform
