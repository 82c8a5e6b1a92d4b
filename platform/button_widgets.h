// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of a dialog: push buttons, check boxes and radio buttons. Their access keys are
// the dialog's business (dialog_keys.h), not Qt's shortcuts.
#pragma once

#include "res/dialog_template.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cstddef>
#include <vector>

namespace jubelio::platform::detail {

struct ControlSite;

// An automatic radio button: a click checks it (never unchecks it) and unchecks the others of
// its group; setting its state touches no other button. Tab reaches every radio button that is
// a tab stop, in template order, which Qt's own button groups would not allow.
class RadioButton : public QRadioButton {
public:
    RadioButton(QWidget* parent, std::size_t group) : QRadioButton(parent), m_group(group) {}
    // The number of the group it belongs to, counted over the dialog's template.
    std::size_t Group() const { return m_group; }

protected:
    void nextCheckState() override { setChecked(true); }
    // The whole control answers a click, not only its mark and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    std::size_t m_group;
};

class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* MakePushButton(const ControlSite& site, const res::ControlTemplate& control);
QWidget* MakeCheckBox(const ControlSite& site, const res::ControlTemplate& control);
// Joins the site's radio group: a click unchecks the others of the group among the siblings of
// its parent.
QWidget* MakeRadioButton(const ControlSite& site, const res::ControlTemplate& control);

// The radio buttons of the same group as this widget, in template (creation) order; empty for a
// widget that is no radio button.
std::vector<RadioButton*> RadioGroupOf(const QWidget* widget);

} // namespace jubelio::platform::detail
