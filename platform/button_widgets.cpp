// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons, check boxes and radio buttons built from template rows; a click reaches the
// dialog as the button's command.
#include "platform/button_widgets.h"

#include "platform/accessibility.h"
#include "platform/control_factory.h"
#include "platform/dialog_window.h"
#include "platform/qt_text.h"

#include <QPushButton>

namespace jubelio::platform::detail {

namespace {

// Access keys are the dialog's business, not Qt's shortcuts; a click is the button's command.
void WireButton(CDialog& dialog, QAbstractButton* button, int id) {
    button->setShortcut(QKeySequence());
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&dialog, id] { DialogAccess::Dispatch(dialog, id, Notification::Clicked); });
}

} // namespace

QWidget* MakePushButton(const ControlSite& site, const res::ControlTemplate& control) {
    auto* button = new QPushButton(ToQString(site.text), site.parent);
    button->setAutoDefault(false);
    button->setDefault((control.style & res::kDefaultButton) != 0);
    WireButton(site.dialog, button, control.id);
    return button;
}

QWidget* MakeCheckBox(const ControlSite& site, const res::ControlTemplate& control) {
    auto* box = new CheckBox(ToQString(site.text), site.parent);
    WireButton(site.dialog, box, control.id);
    return box;
}

QWidget* MakeRadioButton(const ControlSite& site, const res::ControlTemplate& control) {
    // Registered before it has a text: setting one already asks Qt for the button's interface
    // when a screen reader listens.
    auto* radio = new RadioButton(site.parent, site.radioGroup);
    RegisterRadioButton(radio);
    radio->setText(ToQString(site.text));
    radio->setAutoExclusive(false);
    // Connected before the command, so that the dialog sees the group as the click left it.
    QObject::connect(radio, &QRadioButton::clicked, radio, [radio] {
        for (RadioButton* other : RadioGroupOf(radio)) {
            if (other != radio) {
                other->setChecked(false);
            }
        }
    });
    WireButton(site.dialog, radio, control.id);
    return radio;
}

std::vector<RadioButton*> RadioGroupOf(const QWidget* widget) {
    std::vector<RadioButton*> group;
    auto* radio = dynamic_cast<const RadioButton*>(widget);
    if (!radio || !radio->parentWidget()) {
        return group;
    }
    for (QObject* child : radio->parentWidget()->children()) {
        auto* other = dynamic_cast<RadioButton*>(child);
        if (other && other->Group() == radio->Group()) {
            group.push_back(other);
        }
    }
    return group;
}

} // namespace jubelio::platform::detail
