// SPDX-License-Identifier: GPL-3.0-or-later
// The edit controls of a dialog and their paste, drop and length rules.
#include "platform/edit_widgets.h"

#include "platform/control_factory.h"
#include "platform/dialog.h"
#include "platform/dialog_window.h"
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

QString LineBreaksToBlanks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

void ReportRefusedInput(CDialog& dialog, int id) {
    if (id != -1) {
        DialogAccess::Dispatch(dialog, id, Notification::InputRefused);
    }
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
        *selected = CharacterCount(line->selectedText());
        return CharacterCount(line->text());
    }
    auto* multi = static_cast<const QPlainTextEdit*>(edit);
    const QString text = multi->toPlainText();
    const QString selection = multi->textCursor().selectedText();
    // A line break counts as CR LF, as the program reads it.
    *selected =
        CharacterCount(selection) + static_cast<int>(selection.count(QChar::ParagraphSeparator));
    return CharacterCount(text) + static_cast<int>(text.count(u'\n'));
}

bool HoldsRefusedControl(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool lineBreak = u == u'\r' || u == u'\n';
        if (!lineBreak && (u < 0x20 || (u >= 0x7F && u <= 0x9F))) {
            return true;
        }
    }
    return false;
}

int LineEditUnits(int limitCharacters) {
    return std::min(kDefaultEditLimit, 2 * limitCharacters);
}

bool IsReadOnlyEdit(const QWidget* edit) {
    if (auto* line = qobject_cast<const QLineEdit*>(edit)) {
        return line->isReadOnly();
    }
    return static_cast<const QPlainTextEdit*>(edit)->isReadOnly();
}

// The longest start of `text` that takes at most `room` characters, a line break counting
// `breakCost`; never ends between the two halves of a surrogate pair.
QString CutToRoom(const QString& text, int room, int breakCost) {
    qsizetype take = 0;
    int used = 0;
    while (take < text.size()) {
        const bool pair = text[take].isHighSurrogate() && take + 1 < text.size() &&
                          text[take + 1].isLowSurrogate();
        const int cost = text[take] == u'\n' ? breakCost : 1;
        if (used + cost > room) {
            break;
        }
        used += cost;
        take += pair ? 2 : 1;
    }
    return text.left(take);
}

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    QString text = source->text();
    if (HoldsRefusedControl(text)) {
        if (refused) {
            refused();
        }
        return;
    }
    if (limit) {
        int selected = 0;
        const int length = EditLength(this, &selected);
        // Line breaks take two characters of the room each.
        text = CutToRoom(text, std::max(0, limit() - (length - selected)), 2);
    }
    insertPlainText(text);
}

void SingleLineEdit::InsertPasted(const QString& text) {
    if (HoldsRefusedControl(text)) {
        if (refused) {
            refused();
        }
        return;
    }
    QString blanked = LineBreaksToBlanks(text);
    if (limit) {
        int selected = 0;
        const int length = EditLength(this, &selected);
        blanked = CutToRoom(blanked, std::max(0, limit() - (length - selected)), 1);
    }
    insert(blanked);
}

// Qt's own paste keeps line breaks and counts UTF-16 units: every paste goes through ours.
void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        InsertPasted(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                  : QClipboard::Clipboard));
        event->accept();
        return;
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
            connect(action, &QAction::triggered, this,
                    [this] { InsertPasted(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the selection where the window system keeps one (X11).
void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        InsertPasted(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (HoldsRefusedControl(dropped->text())) {
        event->ignore();
        if (refused) {
            refused();
        }
        return;
    }
    QMimeData blanked;
    QString text = LineBreaksToBlanks(dropped->text());
    if (limit) {
        // A drop inside the field moves text within it; one from outside adds to it.
        int selected = 0;
        const int length = EditLength(this, &selected);
        const int room = event->source() == this ? limit() : limit() - length;
        text = CutToRoom(text, std::max(0, room), 1);
    }
    blanked.setText(text);
    QDropEvent copy(event->position(), event->possibleActions(), &blanked, event->buttons(),
                    event->modifiers());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

QWidget* MakeEdit(const ControlSite& site, const res::ControlTemplate& control) {
    const QString text = ToQString(site.text);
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
        edit->refused = [&dialog = site.dialog, id = control.id] {
            ReportRefusedInput(dialog, id);
        };
        widget = edit;
    } else {
        auto* edit = new SingleLineEdit(site.parent);
        edit->setFrame((control.style & res::kBorder) != 0);
        edit->setReadOnly(readOnly);
        edit->setMaxLength(std::max<int>(kDefaultEditLimit, static_cast<int>(text.size())));
        edit->limit = [&dialog = site.dialog, id = control.id] { return EditLimit(dialog, id); };
        edit->refused = [&dialog = site.dialog, id = control.id] {
            ReportRefusedInput(dialog, id);
        };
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
