// The edit controls of a dialog and their paste, drop and length rules.
#include "platform/edit_widgets.h"

#include "platform/control_factory.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace jubelio::platform::detail {

namespace {

bool HasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

QString LineBreaksToBlanks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

int EditLimit(CDialog& dialog, int id) {
    if (id == -1) {
        // An edit without an id keeps the default: no one can set its limit.
        return kDefaultEditLimit;
    }
    const int limit = dialog.GetDlgItem(id).GetLimitText();
    return limit > 0 ? limit : kDefaultEditLimit;
}

int EditLength(const QWidget* edit, int* selected) {
    if (auto* line = qobject_cast<const QLineEdit*>(edit)) {
        *selected = static_cast<int>(line->selectedText().size());
        return static_cast<int>(line->text().size());
    }
    auto* multi = static_cast<const QPlainTextEdit*>(edit);
    const QString text = multi->toPlainText();
    const QString selection = multi->textCursor().selectedText();
    // A line break counts as CR LF, as the program reads it.
    *selected = static_cast<int>(selection.size() + selection.count(QChar::ParagraphSeparator));
    return static_cast<int>(text.size() + text.count(u'\n'));
}

bool IsReadOnlyEdit(const QWidget* edit) {
    if (auto* line = qobject_cast<const QLineEdit*>(edit)) {
        return line->isReadOnly();
    }
    return static_cast<const QPlainTextEdit*>(edit)->isReadOnly();
}

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return IsCp1252Text(input) ? Acceptable : Invalid;
}

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && IsCp1252Text(source->text());
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    QString text = source->text();
    if (!IsCp1252Text(text)) {
        QApplication::beep();
        return;
    }
    if (limit) {
        int selected = 0;
        const int length = EditLength(this, &selected);
        const int room = std::max(0, limit() - (length - selected));
        // Line breaks take two characters of the room each.
        qsizetype take = 0;
        int used = 0;
        while (take < text.size()) {
            const int cost = text[take] == u'\n' ? 2 : 1;
            if (used + cost > room) {
                break;
            }
            used += cost;
            ++take;
        }
        text.truncate(take);
    }
    insertPlainText(text);
}

void SingleLineEdit::InsertBlanked(const QString& text) {
    insert(LineBreaksToBlanks(text));
}

// Qt's own paste keeps line breaks; it still serves every text without one.
void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const QString text = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                          : QClipboard::Clipboard);
        if (HasLineBreak(text)) {
            InsertBlanked(text);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste item is known by the slot it calls, wired by name or by pointer
    // depending on the Qt release.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            connect(action, &QAction::triggered, this, [this] {
                const QString text = QGuiApplication::clipboard()->text();
                if (HasLineBreak(text)) {
                    InsertBlanked(text);
                } else {
                    paste();
                }
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the selection where the window system keeps one (X11).
void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const QString text = clipboard->text(QClipboard::Selection);
        if (HasLineBreak(text)) {
            deselect();
            InsertBlanked(text);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !HasLineBreak(dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData blanked;
    blanked.setText(LineBreaksToBlanks(dropped->text()));
    QDropEvent copy(event->position(), event->possibleActions(), &blanked, event->buttons(),
                    event->modifiers());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

QWidget* MakeEdit(const ControlSite& site, const res::ControlTemplate& control) {
    const QString text = ToQString(control.text);
    const bool readOnly = (control.style & res::kReadOnly) != 0;
    QWidget* widget = nullptr;
    if (control.style & res::kMultiLine) {
        auto* edit = new MultiLineEdit(site.parent);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(VerticalScrollBarOf(control));
        edit->setTabChangesFocus(true);
        edit->setReadOnly(readOnly);
        edit->setFrameStyle(FrameOf(control));
        edit->document()->setDocumentMargin(1);
        edit->setPlainText(text);
        edit->limit = [&dialog = site.dialog, id = control.id] { return EditLimit(dialog, id); };
        widget = edit;
    } else {
        auto* edit = new SingleLineEdit(site.parent);
        edit->setFrame((control.style & res::kBorder) != 0);
        edit->setReadOnly(readOnly);
        edit->setValidator(new Cp1252Validator(edit));
        edit->setMaxLength(std::max<int>(kDefaultEditLimit, static_cast<int>(text.size())));
        edit->setText(text);
        widget = edit;
    }
    if (readOnly) {
        // A read-only field stands on the dialog's face, as a label would.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        widget->setPalette(palette);
    }
    return widget;
}

} // namespace jubelio::platform::detail
