// Building a dialog window from its template, and the keyboard rules of dialogs.
#include "platform/dialog_window.h"

#include "platform/accessibility.h"
#include "platform/qt_text.h"
#include "platform/resource_art.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace jubelio::platform::detail {

namespace {

// What an edit holds before the program sets a limit of its own.
constexpr int kDefaultEditLimit = 32767;

bool IsInteractive(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Edit:
    case ControlKind::ListBox:
        return true;
    case ControlKind::GroupBox:
    case ControlKind::StaticText:
    case ControlKind::Icon:
        return false;
    }
    return false;
}

// The access key of a label: the character after a single '&', upper-cased; null for none.
QChar AccessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

QString LabelOf(const DialogWindow::Entry& entry) {
    if (auto* button = qobject_cast<QAbstractButton*>(entry.widget)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(entry.widget)) {
        return group->title();
    }
    if (entry.tmpl->kind == ControlKind::StaticText) {
        auto* label = static_cast<StaticText*>(entry.widget);
        return label->HasAccessKeys() ? label->Text() : QString();
    }
    return {};
}

// The letter of an Alt+key press, upper-cased.
QChar LetterOf(const QKeyEvent* event) {
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return QChar(static_cast<char16_t>(key));
    }
    if (key >= 0xC0 && key <= 0xFF) {
        return QChar(static_cast<char16_t>(key)).toUpper();
    }
    const QString text = event->text();
    return text.size() == 1 ? text[0].toUpper() : QChar();
}

QString CaptionText(const QString& caption) {
    // Window systems show the application's name in place of an empty title; a blank keeps it
    // empty.
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

int EditLength(const QWidget* widget, int* selected) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        *selected = static_cast<int>(line->selectedText().size());
        return static_cast<int>(line->text().size());
    }
    auto* multi = static_cast<const QPlainTextEdit*>(widget);
    const QString text = multi->toPlainText();
    const QString selection = multi->textCursor().selectedText();
    // A line break counts as CR LF, as the program reads it.
    *selected = static_cast<int>(selection.size() + selection.count(QChar::ParagraphSeparator));
    return static_cast<int>(text.size() + text.count(u'\n'));
}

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

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return IsCp1252Text(input) ? Acceptable : Invalid;
}

void StaticText::SetText(const QString& text) {
    m_text = text;
    update();
    NameByLabel(names, text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (m_accessKeys) {
        flags |= Qt::TextShowMnemonic;
    }
    style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), shown,
                          QPalette::WindowText);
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

void ListView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (doubleClicked && event->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        // As with the mouse, the item is selected before the double-click is reported.
        const QModelIndex current = currentIndex();
        if (current.isValid() && selectionModel() && !selectionModel()->isSelected(current)) {
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        }
        event->accept();
        doubleClicked();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).isValid()) {
        QListView::mouseDoubleClickEvent(event);
    } else {
        event->accept();
    }
    if (event->button() == Qt::LeftButton && doubleClicked) {
        doubleClicked();
    }
}

ClientArea::ClientArea(DialogWindow& window, QWidget* parent) : QWidget(parent), m_window(window) {}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter qpainter(this);
    Painter painter(qpainter, width(), height());
    DialogAccess::Paint(m_window.Dialog(), painter);
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    const QWidget* child = childAt(event->pos());
    const DialogWindow::Entry* entry = child ? m_window.EntryOf(child) : nullptr;
    if (entry && IsInteractive(entry->tmpl->kind)) {
        event->ignore();
        return;
    }
    if (!(m_window.Dialog().Template()->style & kSystemMenu)) {
        event->ignore();
        return;
    }
    m_window.ShowSystemMenu(event->globalPos());
}

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_template(tmpl),
      m_font(TemplateFont(tmpl.font, tmpl.pointSize)), m_units(BaseUnitsOf(m_font)) {
    InstallAccessibility();
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= (parent == nullptr || (tmpl.style & kAppWindow)) ? Qt::Window : Qt::Dialog;
    if (tmpl.style & kSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (tmpl.style & kMinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (tmpl.style & kMaximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setFont(m_font);
    setWindowTitle(CaptionText(ToQString(tmpl.caption)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (tmpl.menu != 0) {
        BuildMenu(tmpl.menu);
        if (m_menuBar) {
            layout->setMenuBar(m_menuBar);
        }
    }
    m_client = new ClientArea(*this, this);
    const QRect client = DialogUnitsToPixels(m_units, 0, 0, tmpl.cx, tmpl.cy);
    m_client->setFixedSize(client.size());
    layout->addWidget(m_client, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint((tmpl.style & kMaximizeBox) ? QLayout::SetMinimumSize
                                                          : QLayout::SetFixedSize);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::BuildMenu(int menuId) {
    const MenuTemplate* menu = FindMenuTemplate(menuId);
    if (!menu) {
        return;
    }
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setFont(QApplication::font());
    std::function<void(QMenu*, const std::vector<MenuItemTemplate>&)> addItems =
        [&](QMenu* into, const std::vector<MenuItemTemplate>& items) {
            for (const MenuItemTemplate& item : items) {
                if (!item.items.empty()) {
                    addItems(into->addMenu(ToQString(item.text)), item.items);
                } else if (item.command == 0 && item.text.empty()) {
                    into->addSeparator();
                } else {
                    QAction* action = into->addAction(ToQString(item.text));
                    const int command = item.command;
                    connect(action, &QAction::triggered, this,
                            [this, command] { DialogAccess::Command(m_dialog, command); });
                    m_menuActions[command] = action;
                }
            }
        };
    for (const MenuItemTemplate& top : menu->items) {
        if (top.items.empty()) {
            QAction* action = m_menuBar->addAction(ToQString(top.text));
            const int command = top.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { DialogAccess::Command(m_dialog, command); });
            if (command != 0) {
                m_menuActions[command] = action;
            }
            m_dropDowns.push_back(action);
            continue;
        }
        QMenu* dropDown = m_menuBar->addMenu(ToQString(top.text));
        m_dropDowns.push_back(dropDown->menuAction());
        addItems(dropDown, top.items);
    }
}

QWidget* DialogWindow::MakeWidget(const ControlTemplate& control, std::size_t radioGroup) {
    const QString text = ToQString(control.text);
    const int id = control.id;
    const bool tabStop = (control.style & kTabStop) != 0;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, m_client);
        // Access keys are the dialog's business (see HandleAccessKey), not Qt's shortcuts.
        button->setShortcut(QKeySequence());
        button->setAutoDefault(false);
        button->setDefault((control.style & kDefaultButton) != 0);
        connect(button, &QPushButton::clicked, this,
                [this, id] { DialogAccess::Dispatch(m_dialog, id, Notification::Clicked); });
        widget = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new CheckBox(text, m_client);
        box->setShortcut(QKeySequence());
        connect(box, &QCheckBox::clicked, this,
                [this, id] { DialogAccess::Dispatch(m_dialog, id, Notification::Clicked); });
        widget = box;
        break;
    }
    case ControlKind::RadioButton: {
        // Registered before it has a text: setting one already asks Qt for the button's
        // interface when a screen reader listens.
        auto* radio = new RadioButton(m_client);
        RegisterRadioButton(radio);
        radio->setText(text);
        radio->setShortcut(QKeySequence());
        radio->setAutoExclusive(false);
        m_radioGroup[radio] = radioGroup;
        connect(radio, &QRadioButton::clicked, this, [this, radio, id] {
            for (RadioButton* other : GroupOf(radio)) {
                if (other != radio) {
                    other->setChecked(false);
                }
            }
            DialogAccess::Dispatch(m_dialog, id, Notification::Clicked);
        });
        widget = radio;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, m_client);
        break;
    case ControlKind::StaticText: {
        auto* label = new StaticText(m_client, (control.style & kNoPrefix) == 0);
        label->SetText(text);
        widget = label;
        break;
    }
    case ControlKind::Edit: {
        const bool readOnly = (control.style & kReadOnly) != 0;
        if (control.style & kMultiLine) {
            auto* edit = new MultiLineEdit(m_client);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy((control.style & kVScroll) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
            edit->setTabChangesFocus(true);
            edit->setReadOnly(readOnly);
            edit->setFrameStyle((control.style & kBorder) ? (QFrame::StyledPanel | QFrame::Sunken)
                                                          : QFrame::NoFrame);
            edit->document()->setDocumentMargin(1);
            edit->setPlainText(text);
            edit->limit = [this, id] {
                const int limit = m_dialog.GetDlgItem(id).GetLimitText();
                return limit > 0 ? limit : kDefaultEditLimit;
            };
            widget = edit;
        } else {
            auto* edit = new SingleLineEdit(m_client);
            edit->setFrame((control.style & kBorder) != 0);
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
        break;
    }
    case ControlKind::ListBox: {
        auto* view = new ListView(m_client);
        view->setUniformItemSizes(true);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setTextElideMode(Qt::ElideNone);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy((control.style & kVScroll) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        view->setFrameStyle((control.style & kBorder) ? (QFrame::StyledPanel | QFrame::Sunken)
                                                      : QFrame::NoFrame);
        if (control.style & kNotify) {
            view->doubleClicked = [this, id] {
                DialogAccess::Dispatch(m_dialog, id, Notification::DoubleClick);
            };
        }
        widget = view;
        break;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(m_client);
        label->setPixmap(IconPixmap(control.icon, Painter::IconWidth()));
        widget = label;
        break;
    }
    }
    if (control.kind == ControlKind::Icon) {
        // An icon control takes the icon's own size.
        const QRect at = DialogUnitsToPixels(m_units, control.x, control.y, 0, 0);
        widget->setGeometry(at.x(), at.y(), Painter::IconWidth(), Painter::IconHeight());
    } else {
        widget->setGeometry(
            DialogUnitsToPixels(m_units, control.x, control.y, control.cx, control.cy));
    }
    widget->setFocusPolicy(!IsInteractive(control.kind) ? Qt::NoFocus
                           : tabStop                    ? Qt::StrongFocus
                                                        : Qt::ClickFocus);
    widget->setHidden((control.style & kHidden) != 0);
    widget->setEnabled((control.style & kDisabled) == 0);
    widget->installEventFilter(this);
    return widget;
}

void DialogWindow::BuildControls() {
    std::size_t radioGroup = 0;
    QWidget* previousTabStop = nullptr;
    m_entries.reserve(m_template.controls.size());
    for (const ControlTemplate& control : m_template.controls) {
        // A control with kGroup ends the radio group before it (and a radio button with it starts
        // the next one).
        if (control.style & kGroup) {
            ++radioGroup;
        }
        QWidget* widget = MakeWidget(control, radioGroup);
        m_entries.push_back({&control, widget});
        if (IsInteractive(control.kind) && (control.style & kTabStop)) {
            if (previousTabStop) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
    }
    // A label that names a control gives it its spoken name.
    for (const Entry& entry : m_entries) {
        if (entry.tmpl->kind == ControlKind::StaticText && entry.tmpl->labelFor != 0) {
            auto* label = static_cast<StaticText*>(entry.widget);
            label->names = WidgetOf(entry.tmpl->labelFor);
            NameByLabel(label->names, label->Text());
        }
    }
    // Group boxes are frames drawn behind the controls they surround; they must not take their
    // clicks.
    for (const Entry& entry : m_entries) {
        if (entry.tmpl->kind == ControlKind::GroupBox) {
            entry.widget->lower();
            entry.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
}

void DialogWindow::FocusFirstTabStop() {
    for (const Entry& entry : m_entries) {
        QWidget* widget = entry.widget;
        if (IsInteractive(entry.tmpl->kind) && (entry.tmpl->style & kTabStop) &&
            widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                line->selectAll();
            }
            return;
        }
    }
}

std::vector<RadioButton*> DialogWindow::GroupOf(const QWidget* radio) const {
    std::vector<RadioButton*> group;
    auto it = m_radioGroup.find(radio);
    if (it == m_radioGroup.end()) {
        return group;
    }
    for (const Entry& entry : m_entries) {
        auto other = m_radioGroup.find(entry.widget);
        if (other != m_radioGroup.end() && other->second == it->second) {
            group.push_back(static_cast<RadioButton*>(entry.widget));
        }
    }
    return group;
}

bool DialogWindow::HandleArrowKey(QWidget* target, int key) {
    // Arrows move through a radio group and check the button they reach.
    const std::vector<RadioButton*> group = GroupOf(target);
    if (group.size() < 2) {
        return false;
    }
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t at = std::find(group.begin(), group.end(), target) - group.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t next = ((forward ? at + step : at - step) % count + count) % count;
        RadioButton* radio = group[static_cast<std::size_t>(next)];
        if (radio->isVisibleTo(this) && radio->isEnabled()) {
            radio->setFocus(Qt::TabFocusReason);
            radio->click();
            return true;
        }
    }
    return true;
}

QWidget* DialogWindow::WidgetOf(int id) const {
    for (const Entry& entry : m_entries) {
        if (entry.tmpl->id == id && id != -1) {
            return entry.widget;
        }
    }
    return nullptr;
}

const DialogWindow::Entry* DialogWindow::EntryOf(const QWidget* w) const {
    for (; w && w != m_client && w != this; w = w->parentWidget()) {
        for (const Entry& entry : m_entries) {
            if (entry.widget == w) {
                return &entry;
            }
        }
    }
    return nullptr;
}

QAction* DialogWindow::MenuAction(int command) const {
    auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

QAction* DialogWindow::DropDownAction(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= m_dropDowns.size()) {
        return nullptr;
    }
    return m_dropDowns[static_cast<std::size_t>(position)];
}

QMenu* DialogWindow::SystemMenu() {
    if (!m_systemMenu) {
        m_systemMenu = new QMenu(this);
        m_systemMenu->setFont(QApplication::font());
    }
    m_systemMenu->clear();
    auto add = [this](const QString& text, int command) {
        QAction* action = m_systemMenu->addAction(text);
        action->setData(command);
        connect(action, &QAction::triggered, this,
                [this, command] { DialogAccess::SysCommand(m_dialog, command); });
    };
    if (m_template.style & kMinimizeBox) {
        add(QStringLiteral("Mi&nimize"), kSysCommandMinimize);
    }
    if (m_template.style & kMaximizeBox) {
        if (isMaximized()) {
            add(QStringLiteral("&Restore"), kSysCommandRestore);
        } else {
            add(QStringLiteral("Ma&ximize"), kSysCommandMaximize);
        }
    }
    add(QStringLiteral("&Close"), kSysCommandClose);
    for (const auto& [command, text] : DialogAccess::SystemMenuItems(m_dialog)) {
        if (command == 0) {
            m_systemMenu->addSeparator();
        } else {
            add(ToQString(text), command);
        }
    }
    return m_systemMenu;
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPos) {
    SystemMenu()->popup(globalPos);
}

void DialogWindow::StartTimer(int id, int milliseconds) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { DialogAccess::Timer(m_dialog, id); });
    }
    timer->start(milliseconds);
}

void DialogWindow::StopTimer(int id) {
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        delete it->second;
        m_timers.erase(it);
    }
}

const DialogWindow::Entry* DialogWindow::FindAccessKey(QChar letter) const {
    const std::size_t count = m_entries.size();
    if (count == 0) {
        return nullptr;
    }
    std::size_t start = 0;
    if (const Entry* focused = EntryOf(focusWidget())) {
        start = static_cast<std::size_t>(focused - m_entries.data()) + 1;
    }
    for (std::size_t n = 0; n < count; ++n) {
        const Entry& entry = m_entries[(start + n) % count];
        const ControlKind kind = entry.tmpl->kind;
        if (kind == ControlKind::Edit || kind == ControlKind::ListBox ||
            kind == ControlKind::Icon) {
            continue;
        }
        if (!entry.widget->isVisibleTo(this) || !entry.widget->isEnabled()) {
            continue;
        }
        if (AccessKeyOf(LabelOf(entry)) == letter) {
            return &entry;
        }
    }
    return nullptr;
}

bool DialogWindow::HandleAccessKey(QChar letter) {
    const Entry* entry = FindAccessKey(letter);
    if (!entry) {
        return false;
    }
    const ControlKind kind = entry->tmpl->kind;
    if (kind == ControlKind::StaticText && entry->tmpl->labelFor != 0) {
        // The label stands in for the control it names: its key works that control.
        QWidget* named = WidgetOf(entry->tmpl->labelFor);
        entry = named ? EntryOf(named) : nullptr;
        if (!entry || !named->isVisibleTo(this) || !named->isEnabled()) {
            return true;
        }
    } else if (kind == ControlKind::StaticText || kind == ControlKind::GroupBox) {
        // A label's access key leads to the next control that can take the focus.
        const std::size_t count = m_entries.size();
        const std::size_t at = static_cast<std::size_t>(entry - m_entries.data());
        for (std::size_t n = 1; n < count; ++n) {
            const Entry& next = m_entries[(at + n) % count];
            if (IsInteractive(next.tmpl->kind) && next.widget->isVisibleTo(this) &&
                next.widget->isEnabled()) {
                next.widget->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        }
        return true;
    }
    // Two controls with the same key: each press moves the focus on to the next of them.
    const int matches =
        static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& other) {
            const ControlKind k = other.tmpl->kind;
            return k != ControlKind::Edit && k != ControlKind::ListBox && k != ControlKind::Icon &&
                   other.widget->isVisibleTo(this) && other.widget->isEnabled() &&
                   AccessKeyOf(LabelOf(other)) == letter;
        }));
    entry->widget->setFocus(Qt::ShortcutFocusReason);
    if (matches == 1 && !DialogAccess::IsEnding(m_dialog)) {
        if (auto* button = qobject_cast<QAbstractButton*>(entry->widget)) {
            button->click();
        }
    }
    return true;
}

bool DialogWindow::HandleEditKey(const Entry& entry, QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    for (QChar c : text) {
        if (!c.isPrint()) {
            return false;
        }
    }
    QWidget* widget = entry.widget;
    const bool readOnly = qobject_cast<QLineEdit*>(widget)
                              ? static_cast<QLineEdit*>(widget)->isReadOnly()
                              : static_cast<QPlainTextEdit*>(widget)->isReadOnly();
    if (readOnly) {
        return false;
    }
    if (!IsCp1252Text(text)) {
        QApplication::beep();
        return true;
    }
    if (entry.tmpl->style & kNumber) {
        for (QChar c : text) {
            if (c < u'0' || c > u'9') {
                QApplication::beep();
                return true;
            }
        }
    }
    int selected = 0;
    const int length = EditLength(widget, &selected);
    const int setLimit = m_dialog.GetDlgItem(entry.tmpl->id).GetLimitText();
    const int limit = setLimit > 0 ? setLimit : kDefaultEditLimit;
    if (length - selected + static_cast<int>(text.size()) > limit) {
        DialogAccess::Dispatch(m_dialog, entry.tmpl->id, Notification::MaxText);
        return true;
    }
    return false;
}

bool DialogWindow::HandleKey(QWidget* target, QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Space && modifiers == Qt::AltModifier) {
        if (m_template.style & kSystemMenu) {
            ShowSystemMenu(m_client->mapToGlobal(QPoint(0, 0)));
            return true;
        }
        return false;
    }
    if (modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier)) {
        const QChar letter = LetterOf(event);
        return !letter.isNull() && HandleAccessKey(letter);
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            if (button->isEnabled()) {
                button->click();
            }
            return true;
        }
        int command = IDOK;
        for (const Entry& entry : m_entries) {
            if (entry.tmpl->kind == ControlKind::PushButton &&
                (entry.tmpl->style & kDefaultButton)) {
                command = entry.tmpl->id;
                break;
            }
        }
        DialogAccess::Command(m_dialog, command);
        return true;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        DialogAccess::Command(m_dialog, IDCANCEL);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) &&
        modifiers == Qt::NoModifier && HandleArrowKey(target, key)) {
        return true;
    }
    const Entry* entry = EntryOf(target);
    if (entry && entry->widget == target && entry->tmpl->kind == ControlKind::Edit) {
        return HandleEditKey(*entry, event);
    }
    return false;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claim Alt+letter for a control's access key before the menu bar's shortcuts see it.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier)) &&
            FindAccessKey(LetterOf(key))) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (HandleKey(widget, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (!IsCp1252Text(input->commitString())) {
            QApplication::beep();
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        // Arriving by Tab or access key selects an edit's whole text, so that typing replaces
        // it (a single-line edit does so by itself).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* multi = dynamic_cast<MultiLineEdit*>(widget);
            multi && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason)) {
            multi->selectAll();
        }
        break;
    }
    case QEvent::FocusOut: {
        // Focus that moves to another window (a message box, another program) or into a menu
        // comes back to the same field; only a move inside the dialog counts as leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const Entry* entry = EntryOf(widget);
        if (entry && entry->widget == widget && entry->tmpl->kind == ControlKind::Edit &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            DialogAccess::Dispatch(m_dialog, entry->tmpl->id, Notification::KillFocus);
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool DialogWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier)) &&
            FindAccessKey(LetterOf(key))) {
            key->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(this, event)) {
        QWidget::keyPressEvent(event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is a system command; the dialog decides (by default: IDCANCEL).
    event->ignore();
    if (!DialogAccess::IsEnding(m_dialog)) {
        DialogAccess::SysCommand(m_dialog, kSysCommandClose);
    }
}

} // namespace jubelio::platform::detail
