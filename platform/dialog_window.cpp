// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog window: its frame and title from the template, the client area, the controls in
// template order, timers, and the routing of key and focus events to the keyboard rules.
#include "platform/dialog_window.h"

#include "platform/accessibility.h"
#include "platform/control_factory.h"
#include "platform/dialog_layout.h"
#include "platform/qt_text.h"
#include "platform/static_text.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace jubelio::platform::detail {

ClientArea::ClientArea(DialogWindow& window, QWidget* parent) : QWidget(parent), m_window(window) {}

// Wraps the Qt painter with the client area's current size so that the dialog's OnPaint draws on
// the client area, below any menu bar.
void ClientArea::paintEvent(QPaintEvent*) {
    QPainter qpainter(this);
    Painter painter(qpainter, width(), height());
    DialogAccess::Paint(m_window.Dialog(), painter);
}

// Re-anchors the controls on every resize; for a fixed-size window LayOutControls returns at once
// because there is no scroller.
void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_window.LayOutControls();
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    const QWidget* child = childAt(event->pos());
    const DialogEntry* entry = child ? m_window.EntryOf(child) : nullptr;
    if (entry && IsInteractive(entry->tmpl->kind)) {
        event->ignore();
        return;
    }
    if (!(m_window.Dialog().Template()->style & res::kSystemMenu)) {
        event->ignore();
        return;
    }
    m_window.ShowSystemMenu(event->globalPos());
}

// m_units is measured from m_font in the initializer list, so m_font must stay declared before
// m_units.
DialogWindow::DialogWindow(CDialog& dialog, const res::DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_template(tmpl),
      m_font(TemplateFont(tmpl.font, tmpl.pointSize)), m_units(BaseUnitsOf(m_font)) {
    InstallAccessibility();
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A window with no parent, or one whose template asks for kAppWindow, becomes a top-level
    // window; the rest are dialogs over their parent.
    flags |= (parent == nullptr || (tmpl.style & res::kAppWindow)) ? Qt::Window : Qt::Dialog;
    if (tmpl.style & res::kSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (tmpl.style & res::kMinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (tmpl.style & res::kMaximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setFont(m_font);
    setWindowTitle(WindowTitleText(tmpl.caption.In(dialog.TextLanguage())));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menus are built before the client area, and the bar goes into the layout's menu-bar slot
    // so that it sits above the client area.
    m_menus = std::make_unique<DialogMenus>(*this, dialog, tmpl);
    if (m_menus->MenuBar()) {
        layout->setMenuBar(m_menus->MenuBar());
    }
    m_client = new ClientArea(*this, this);
    // Example: base units {6, 13} and a template of 200×100 give 200·6/4 = 300 by 100·13/8 =
    // 162.5, which rounds half away from zero to 163 pixels.
    m_templateClient = DialogUnitsToPixels(m_units, 0, 0, tmpl.cx, tmpl.cy).size();
    if (!(tmpl.style & res::kResizable)) {
        m_client->setFixedSize(m_templateClient);
        layout->addWidget(m_client, 0, Qt::AlignLeft | Qt::AlignTop);
        // A fixed template pins the window to its contents; with a maximize box it may still grow.
        // The early return leaves m_scroller null, which LayOutControls and showEvent test.
        layout->setSizeConstraint((tmpl.style & res::kMaximizeBox) ? QLayout::SetMinimumSize
                                                                   : QLayout::SetFixedSize);
        return;
    }
    // The client area takes the whole window below the menu bar, and scrolls only when the
    // window is smaller than its controls need.
    m_smallestClient = SmallestClientArea(tmpl, m_units);
    m_client->setMinimumSize(m_smallestClient);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    // Tab goes from control to control; the scroll area itself is no stop.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(m_client);
    layout->addWidget(m_scroller);
    // The template's size is the size the window starts with, as far as the screen allows.
    resize(m_templateClient.width(),
           m_templateClient.height() + MenuBarHeight(m_templateClient.width()));
    FitScreen();
}

DialogWindow::~DialogWindow() = default;

// Run once, after the constructor. Example of the radio-group count: radio A (kGroup), radio B,
// edit (kGroup), radio C (kGroup) puts A and B in group 1, the edit in 2 and C in 3. Only
// interactive tab stops are chained into the tab order, in template order.
void DialogWindow::BuildControls() {
    std::size_t radioGroup = 0;
    QWidget* previousTabStop = nullptr;
    m_entries.reserve(m_template.controls.size());
    for (const res::ControlTemplate& control : m_template.controls) {
        // A control with kGroup ends the radio group before it (and a radio button with it starts
        // the next one).
        if (control.style & res::kGroup) {
            ++radioGroup;
        }
        QWidget* widget = BuildControl(*this, control, radioGroup);
        m_entries.push_back({&control, widget});
        if (IsInteractive(control.kind) && (control.style & res::kTabStop)) {
            if (previousTabStop) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
    }
    // A label that names a control gives it its spoken name.
    for (const DialogEntry& entry : m_entries) {
        if (entry.tmpl->kind == res::ControlKind::StaticText && entry.tmpl->labelFor != 0) {
            auto* label = static_cast<StaticText*>(entry.widget);
            label->names = WidgetOf(entry.tmpl->labelFor);
            NameByLabel(label->names, label->Text());
        }
    }
    // Group boxes go to the back so they never hide the controls drawn inside them.
    for (const DialogEntry& entry : m_entries) {
        if (entry.tmpl->kind == res::ControlKind::GroupBox) {
            PutBehind(entry.widget);
        }
    }
    LayOutControls();
}

void DialogWindow::LayOutControls() {
    if (!m_scroller) {
        return;
    }
    constexpr std::uint32_t kAnchors = res::kStretchRight | res::kStretchDown | res::kMoveDown;
    // The growth is negative when the client area is smaller than the template's size. Example: a
    // 400×200 client with a 300×163 template grows by (100, 37).
    const QSize grown = m_client->size() - m_templateClient;
    for (const DialogEntry& entry : m_entries) {
        if (entry.tmpl->style & kAnchors) {
            entry.widget->setGeometry(AnchoredRect(TemplateRect(m_units, *entry.tmpl),
                                                   entry.tmpl->style & kAnchors, grown));
        }
    }
}

int DialogWindow::MenuBarHeight(int width) const {
    QMenuBar* bar = MenuBar();
    if (!bar) {
        return 0;
    }
    // As the window's layout measures it.
    const int height = bar->heightForWidth(width);
    return height > 0 ? height : bar->sizeHint().height();
}

QSize DialogWindow::Room() const {
    const QScreen* shown = screen();
    if (!shown) {
        // Without a screen there is no bound.
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    QSize room = shown->availableGeometry().size();
    // The frame margins are known only once the native window exists; before that, the room is the
    // screen's whole free area.
    if (const QWindow* handle = windowHandle()) {
        const QMargins frame = handle->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return room;
}

void DialogWindow::FitScreen() {
    const QSize room = Room();
    const QSize smallest(m_smallestClient.width(),
                         m_smallestClient.height() + MenuBarHeight(m_smallestClient.width()));
    // Bounding the minimum by the room keeps the window from being forced larger than the screen;
    // the scroller then covers the difference.
    setMinimumSize(smallest.boundedTo(room));
    if (size() != size().boundedTo(room)) {
        resize(size().boundedTo(room));
    }
}

// Takes the first interactive tab stop in template order that is visible and enabled; a line edit
// gets its text selected, as focus by Tab would.
void DialogWindow::FocusFirstTabStop() {
    for (const DialogEntry& entry : m_entries) {
        QWidget* widget = entry.widget;
        if (IsInteractive(entry.tmpl->kind) && (entry.tmpl->style & res::kTabStop) &&
            widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                line->selectAll();
            }
            return;
        }
    }
}

QWidget* DialogWindow::WidgetOf(int id) const {
    for (const DialogEntry& entry : m_entries) {
        // An id of -1 never matches. With duplicate ids, the first in template order wins.
        if (entry.tmpl->id == id && id != -1) {
            return entry.widget;
        }
    }
    return nullptr;
}

const DialogEntry* DialogWindow::EntryOf(const QWidget* w) const {
    // Climbs from w through its parents, stopping at the client area or the window, so that an
    // inner child such as a viewport resolves to its control.
    for (; w && w != m_client && w != this; w = w->parentWidget()) {
        for (const DialogEntry& entry : m_entries) {
            if (entry.widget == w) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPos) {
    SystemMenu()->popup(globalPos);
}

// There is one QTimer per id, owned by the window. Starting an id again restarts the same timer
// with the new interval.
void DialogWindow::StartTimer(int id, int milliseconds) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { DialogAccess::Timer(m_dialog, id); });
    }
    timer->start(milliseconds);
}

// An unknown id does nothing. Deleting the timer also drops its connection, so no late timeout
// reaches the dialog.
void DialogWindow::StopTimer(int id) {
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        delete it->second;
        m_timers.erase(it);
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The keyboard rules see each event first; when they consume it, nothing else here runs.
    if (widget && m_keys.Filter(widget, event)) {
        return true;
    }
    if (widget &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        // A hidden control is no child of the client area for screen readers.
        TellChildrenChanged(m_client);
    } else if (widget && m_scroller && event->type() == QEvent::FocusIn) {
        // A control that gains focus is scrolled into view, so that Tab never lands on a control
        // hidden by the scroller.
        m_scroller->ensureWidgetVisible(widget, 0, 0);
    }
    return QDialog::eventFilter(watched, event);
}

bool DialogWindow::event(QEvent* event) {
    // Claiming the override keeps a shortcut from taking the key, so it reaches keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride &&
        m_keys.ClaimShortcut(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!m_keys.KeyPress(this, event)) {
        // This falls back to QWidget rather than QDialog, so QDialog's own Enter and Escape
        // handling never runs.
        QWidget::keyPressEvent(event);
    }
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_scroller) {
        return;
    }
    // The window handle exists only once the window is shown, so the screen-change hookup waits
    // until then; the flag makes it connect only once.
    if (!m_followsScreen && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitScreen(); });
        m_followsScreen = true;
    }
    FitScreen();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is a system command; the dialog decides (by default: IDCANCEL).
    event->ignore();
    if (!DialogAccess::IsEnding(m_dialog)) {
        DialogAccess::SysCommand(m_dialog, kSysCommandClose);
    }
}

} // namespace jubelio::platform::detail
