// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of a dialog: static texts and the group boxes that frame other controls. Neither
// takes the focus; an access key in their text leads on to a control that can.
#pragma once

#include "res/dialog_template.h"

#include <QWidget>

namespace jubelio::platform::detail {

struct ControlSite;

// A static text: left-aligned, word-wrapped, '&' marks the access key ("&&" shows one '&')
// unless the template gives kNoPrefix.
class StaticText : public QWidget {
public:
    StaticText(QWidget* parent, bool accessKeys) : QWidget(parent), m_accessKeys(accessKeys) {}
    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    bool HasAccessKeys() const { return m_accessKeys; }
    // The control this label names for screen readers (the template's labelFor), or nullptr.
    QWidget* names = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_accessKeys;
};

QWidget* MakeStaticText(const ControlSite& site, const res::ControlTemplate& control);
QWidget* MakeGroupBox(const ControlSite& site, const res::ControlTemplate& control);
// Group boxes are frames drawn behind the controls they surround; they must not take their
// clicks. Called once every control of the dialog exists.
void PutBehind(QWidget* groupBox);

} // namespace jubelio::platform::detail
