// SPDX-License-Identifier: GPL-3.0-or-later
// Roles and names for screen readers: Qt's own accessibility covers the standard widgets; the
// layer's own static texts, its radio buttons (which keep their groups themselves, so Qt would
// take them for check boxes) and pictures painted on a client area get interfaces here.
#include "platform/accessibility.h"

#include "platform/button_widgets.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/dialog_window.h"
#include "platform/qt_text.h"
#include "platform/static_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace jubelio::platform {

namespace {

// A label's text as a screen reader should say it: access key marks gone ("&&" stays one '&'),
// line breaks as blanks.
QString SpokenText(const QString& text, bool accessKeys) {
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (accessKeys && c == u'&' && i + 1 < text.size()) {
            spoken += text[++i];
        } else if (c == u'\r' || c == u'\n') {
            spoken += u' ';
        } else {
            spoken += c;
        }
    }
    return spoken.simplified();
}

class StaticTextInterface : public QAccessibleWidget {
public:
    explicit StaticTextInterface(detail::StaticText* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const auto* label = static_cast<const detail::StaticText*>(widget());
            return SpokenText(label->Text(), label->HasAccessKeys());
        }
        return QAccessibleWidget::text(t);
    }
};

class RadioButtonInterface : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(detail::RadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return SpokenText(Button()->text(), true);
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (Button()->isEnabled()) {
                Button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    detail::RadioButton* Button() const { return static_cast<detail::RadioButton*>(widget()); }
};

// A dialog's client area: its children for a screen reader are the controls shown; a hidden
// control (a store the program keeps out of sight, fields not shown yet) is not read out.
class ClientAreaInterface : public QAccessibleWidget {
public:
    explicit ClientAreaInterface(QWidget* client)
        : QAccessibleWidget(client, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) {
            return -1;
        }
        return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden()) {
                shown.append(child);
            }
        }
        return shown;
    }
};

// Stands over the part of a client area where a picture is painted: draws nothing and takes
// neither clicks nor focus; it is there only to be found by a screen reader.
class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Without Q_OBJECT of their own, the layer's classes report the name of their Qt base.
    if (className == QLatin1String("QWidget")) {
        if (auto* label = dynamic_cast<detail::StaticText*>(object)) {
            return new StaticTextInterface(label);
        }
        if (auto* picture = dynamic_cast<PictureArea*>(object)) {
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        }
        if (auto* client = dynamic_cast<detail::ClientArea*>(object)) {
            return new ClientAreaInterface(client);
        }
    }
    if (className == QLatin1String("QDialog")) {
        // An application window (its own taskbar button) is a frame, named by its title, as a
        // program's main window is; the others are dialogs.
        auto* window = dynamic_cast<detail::DialogWindow*>(object);
        const res::DialogTemplate* tmpl = window ? window->Dialog().Template() : nullptr;
        if (tmpl && (tmpl->style & res::kAppWindow)) {
            return new QAccessibleWidget(window, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void RegisterRadioButton(detail::RadioButton* button) {
    // Qt's own interface for a QRadioButton would win over a factory; one registered for the
    // button itself is found first.
    QAccessible::registerAccessibleInterface(new RadioButtonInterface(button));
}

void NameByLabel(QWidget* named, const QString& labelText) {
    if (named) {
        named->setAccessibleName(SpokenText(labelText, true));
    }
}

void TellChildrenChanged(QWidget* container) {
    if (container && QAccessible::isActive()) {
        QAccessibleEvent event(container, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void SetAccessibleName(Control& control, std::string_view name) {
    if (QWidget* widget = control.Widget()) {
        widget->setAccessibleName(ToQString(name));
    }
}

void DescribePicture(CDialog& dialog, int x, int y, int width, int height,
                     std::string_view description) {
    const detail::DialogWindow* window = detail::DialogAccess::Window(dialog);
    QWidget* client = window ? window->Client() : nullptr;
    if (!client) {
        return;
    }
    PictureArea* picture = nullptr;
    for (QObject* child : client->children()) {
        if ((picture = dynamic_cast<PictureArea*>(child)) != nullptr) {
            break;
        }
    }
    if (!picture) {
        picture = new PictureArea(client);
        picture->lower();
        picture->show();
    }
    picture->setGeometry(x, y, width, height);
    const QString text = ToQString(description);
    picture->setAccessibleName(text);
    picture->setAccessibleDescription(text);
}

} // namespace jubelio::platform
