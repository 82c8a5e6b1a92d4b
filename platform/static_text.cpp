// SPDX-License-Identifier: GPL-3.0-or-later
// Static texts and group boxes built from template rows.
#include "platform/static_text.h"

#include "platform/accessibility.h"
#include "platform/control_factory.h"
#include "platform/qt_text.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>

namespace jubelio::platform::detail {

void StaticText::SetText(const QString& text) {
    // The text is stored before the label is repainted and before the named control is renamed
    // after it. Screen readers are then told that the name changed.
    m_text = text;
    update();
    NameByLabel(names, text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QString shown = m_text;
    // A CRLF pair would otherwise draw as two breaks, so it is reduced to one '\n' before drawing.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // With access keys on, '&' underlines the next character and "&&" draws one '&'. Without them,
    // the text draws exactly as stored.
    if (m_accessKeys) {
        flags |= Qt::TextShowMnemonic;
    }
    style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), shown,
                          QPalette::WindowText);
}

QWidget* MakeStaticText(const ControlSite& site, const res::ControlTemplate& control) {
    // Access keys are on unless the template row's style has kNoPrefix.
    auto* label = new StaticText(site.parent, (control.style & res::kNoPrefix) == 0);
    label->SetText(ToQString(site.text));
    return label;
}

QWidget* MakeGroupBox(const ControlSite& site, const res::ControlTemplate&) {
    return new QGroupBox(ToQString(site.text), site.parent);
}

void PutBehind(QWidget* groupBox) {
    // lower() puts the frame beneath the dialog's other controls, and WA_TransparentForMouseEvents
    // lets clicks pass through to the widgets below.
    groupBox->lower();
    groupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace jubelio::platform::detail
