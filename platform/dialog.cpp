// SPDX-License-Identifier: GPL-3.0-or-later
// Modal runs of dialogs built from templates, and the routing of commands and notifications.
#include "platform/dialog.h"

#include <QApplication>

#include "platform/dialog_window.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/resource_art.h"
#include "platform/test_hooks.h"
#include "res/texts.h"

#include <QAction>
#include <QMenuBar>
#include <QMetaObject>

#include <algorithm>

namespace jubelio::platform {

namespace {

// The dialogs now inside DoModal, with the innermost last; FrontDialog reads the last one.
std::vector<CDialog*>& Running() {
    static std::vector<CDialog*> running;
    return running;
}

// The hook slots are shared by type through HookSlot and stay empty until a test sets them.
detail::DialogOpenedHook& OpenedHook() {
    return detail::HookSlot<detail::DialogOpenedHook>();
}

detail::UnknownControlHook& UnknownHook() {
    return detail::HookSlot<detail::UnknownControlHook>();
}

// A menu item's text; an item that is not there has none and takes none.
void SetActionText(QAction* action, std::string_view text) {
    if (action) {
        action->setText(ToQString(text));
    }
}

std::string ActionText(const QAction* action) {
    return action ? FromQString(action->text()) : std::string();
}

} // namespace

namespace detail {

void SetDialogOpenedHook(DialogOpenedHook hook) {
    OpenedHook() = std::move(hook);
}

void SetUnknownControlHook(UnknownControlHook hook) {
    UnknownHook() = std::move(hook);
}

std::vector<CDialog*> RunningDialogs() {
    return Running();
}

CDialog* FrontDialog() {
    return Running().empty() ? nullptr : Running().back();
}

// Timer ticks are ignored once the dialog is ending or no longer running.
void DialogAccess::Timer(CDialog& dialog, int id) {
    if (dialog.m_running && !dialog.m_ending) {
        dialog.OnTimer(id);
    }
}

void DialogAccess::SysCommand(CDialog& dialog, int command) {
    if (dialog.m_running && !dialog.m_ending) {
        dialog.OnSysCommand(command);
    }
}

} // namespace detail

CDialog::CDialog(int templateId, CDialog* parent)
    : CDialog(res::FindDialogTemplate(templateId), parent) {}

CDialog::CDialog(const res::DialogTemplate& dialogTemplate, CDialog* parent)
    : CDialog(&dialogTemplate, parent) {}

// The inert control and list box exist from the start, so GetDlgItem and GetListBox can always
// return a reference. A template's list-box rows get a ListBox so that GetListBox's dynamic_cast
// succeeds.
CDialog::CDialog(const res::DialogTemplate* dialogTemplate, CDialog* parent)
    : m_template(dialogTemplate), m_parent(parent), m_inertControl(new Control(this, nullptr)),
      m_inertListBox(new ListBox(this, nullptr)) {
    if (!m_template) {
        return;
    }
    for (const res::ControlTemplate& control : m_template->controls) {
        // Rows with id -1 get no Control. For a repeated id, the first row keeps it: two rows with
        // id 5 give only the first one a handle.
        if (control.id == -1 || m_controls.count(control.id) != 0) {
            continue;
        }
        m_controls[control.id] = control.kind == res::ControlKind::ListBox
                                     ? std::unique_ptr<Control>(new ListBox(this, &control))
                                     : std::unique_ptr<Control>(new Control(this, &control));
    }
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    // A second DoModal on a dialog already running returns -1 at once.
    if (!m_template || m_running) {
        return -1;
    }
    // The own parent's window is used if it is running. Otherwise the front dialog's window is
    // used, so a nested dialog opens over whatever is in front. With neither, the window is
    // top-level.
    QWidget* parentWidget = nullptr;
    if (m_parent && m_parent->m_window) {
        parentWidget = m_parent->m_window.get();
    } else if (CDialog* front = detail::FrontDialog()) {
        parentWidget = front->m_window.get();
    }
    // State is reset before the window exists, because the previous run ended with m_ending set.
    m_running = true;
    m_ending = false;
    m_result = -1;
    m_window = std::make_unique<detail::DialogWindow>(*this, *m_template, parentWidget);
    // The dialog is pushed before OnCreate, so during its creation FrontDialog already returns it.
    Running().push_back(this);
    // A caption, icon or timers set while no window existed are applied to the new window.
    if (m_caption) {
        m_window->setWindowTitle(WindowTitleText(*m_caption));
    }
    if (m_icon != 0) {
        m_window->setWindowIcon(LoadIconResource(m_icon));
    }
    for (const auto& [id, milliseconds] : m_timers) {
        m_window->StartTimer(id, milliseconds);
    }

    // When OnCreate returns -1, no controls are built and neither OnInitDialog nor OnDestroy runs.
    if (OnCreate() != -1) {
        m_window->BuildControls();
        AttachControls();
        // The flag is set only once widgets are attached, so the UpdateData in OnInitDialog finds
        // the controls.
        m_controlsBuilt = true;
        // A false result means OnInitDialog placed the focus itself.
        if (OnInitDialog()) {
            m_window->FocusFirstTabStop();
        }
        // An EndDialog called during OnInitDialog skips showing the window and its event loop.
        if (!m_ending) {
            m_window->show();
            m_window->activateWindow();
            if (OpenedHook()) {
                // The queued call runs once exec's event loop is running. It checks again because
                // the dialog may have ended before then.
                QMetaObject::invokeMethod(
                    m_window.get(),
                    [this] {
                        if (m_running && !m_ending && OpenedHook()) {
                            OpenedHook()(*this);
                        }
                    },
                    Qt::QueuedConnection);
            }
            m_window->exec();
        }
        // OnDestroy runs while the controls still hold their widgets, so it can read them.
        OnDestroy();
    }

    // Controls drop their widgets before the window is destroyed. Timers are cleared, so a later
    // run has only the timers set again before it.
    DetachControls();
    m_controlsBuilt = false;
    m_timers.clear();
    m_window.reset();
    Running().erase(std::find(Running().begin(), Running().end(), this));
    m_running = false;
    // -1 unless EndDialog was called during this run.
    return m_result;
}

// m_ending blocks further commands, notifications and timers. done ends exec, or, before exec, the
// check in DoModal keeps the event loop from starting.
void CDialog::EndDialog(int result) {
    if (!m_running) {
        return;
    }
    m_result = result;
    m_ending = true;
    if (m_window) {
        m_window->done(result);
    }
}

bool CDialog::HasWindow() const {
    return m_window != nullptr;
}

// False before the controls are built, or when a field refused.
bool CDialog::UpdateData(bool saveAndValidate) {
    if (!m_controlsBuilt) {
        return false;
    }
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.failed();
}

Control& CDialog::GetDlgItem(int id) {
    auto it = m_controls.find(id);
    if (it == m_controls.end()) {
        // A dialog without a template already failed its DoModal; its controls are inert.
        if (m_template && UnknownHook()) {
            UnknownHook()(*this, id, "control");
        }
        return *m_inertControl;
    }
    return *it->second;
}

// Neither reports an unknown id nor returns the inert control; DataExchange::Field relies on the
// null.
Control* CDialog::FindDlgItem(int id) {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

// An id that exists but is not a list box is also reported, and the inert list box comes back.
ListBox& CDialog::GetListBox(int id) {
    auto it = m_controls.find(id);
    auto* list = it == m_controls.end() ? nullptr : dynamic_cast<ListBox*>(it->second.get());
    if (!list) {
        if (m_template && UnknownHook()) {
            UnknownHook()(*this, id, "list box");
        }
        return *m_inertListBox;
    }
    return *list;
}

// 0 without a window, or when the focus widget is no control of the template.
int CDialog::GetFocusId() const {
    if (!m_window) {
        return 0;
    }
    const detail::DialogEntry* entry = m_window->EntryOf(m_window->focusWidget());
    return entry ? entry->tmpl->id : 0;
}

void CDialog::SetWindowText(std::string_view caption) {
    // The caption is kept, so it outlives the window and wins over the template's caption in the
    // next run.
    m_caption = std::string(caption);
    if (m_window) {
        m_window->setWindowTitle(WindowTitleText(caption));
    }
}

std::string CDialog::GetWindowText() const {
    if (m_caption) {
        return *m_caption;
    }
    return m_template ? std::string(m_template->caption.In(m_textLanguage)) : std::string();
}

void CDialog::SetTextLanguage(Language language) {
    // The language is stored even without a window, and controls built later take their texts in
    // it.
    m_textLanguage = language;
    if (!m_template || !m_window) {
        return;
    }
    // Only texts that carry a TextId are replaced; literal texts stay. A caption set with
    // SetWindowText gives way to the template's caption when that caption has an id.
    if (const std::optional<TextId> caption = m_template->caption.Id()) {
        SetWindowText(Text(*caption, language));
    }
    // Controls not built yet are built in it.
    if (m_controlsBuilt) {
        for (const res::ControlTemplate& control : m_template->controls) {
            if (const std::optional<TextId> text = control.text.Id()) {
                GetDlgItem(control.id).SetWindowText(Text(*text, language));
            }
        }
    }
    // Drop-downs are addressed by position and items by command; items with command 0 are skipped.
    const res::MenuTemplate* menu =
        m_template->menu != 0 ? res::FindMenuTemplate(m_template->menu) : nullptr;
    if (!menu) {
        return;
    }
    for (std::size_t position = 0; position < menu->items.size(); ++position) {
        const res::MenuItemTemplate& dropDown = menu->items[position];
        if (const std::optional<TextId> text = dropDown.text.Id()) {
            SetMenuDropDownText(static_cast<int>(position), Text(*text, language));
        }
        for (const res::MenuItemTemplate& item : dropDown.items) {
            if (const std::optional<TextId> text = item.text.Id(); text && item.command != 0) {
                SetMenuItemText(item.command, Text(*text, language));
            }
        }
    }
    DrawMenuBar();
}

// A command is the Clicked notification; registering again for the same id replaces the handler.
void CDialog::OnCommand(int id, std::function<void()> handler) {
    m_handlers[{id, Notification::Clicked}] = std::move(handler);
}

void CDialog::OnNotify(int id, Notification code, std::function<void()> handler) {
    m_handlers[{id, code}] = std::move(handler);
}

void CDialog::SendCommand(int id) {
    DispatchCommand(id);
}

void CDialog::Dispatch(int id, Notification code) {
    // Clicks go through DispatchCommand, the same path SendCommand takes.
    if (code == Notification::Clicked) {
        DispatchCommand(id);
        return;
    }
    if (!m_running || m_ending) {
        return;
    }
    auto it = m_handlers.find({id, code});
    if (it != m_handlers.end() && it->second) {
        // A copy: the handler may wire handlers anew while it runs.
        std::function<void()> handler = it->second;
        handler();
    } else if (code == Notification::InputRefused) {
        // Nothing is dropped without a word: every field says why it refused a paste or a drop,
        // in the dialog's language, with the empty caption and the warning of every refused input.
        MessageBox(this, Text(TextId::kInputRefused, m_textLanguage), "", MB_OK | MB_ICONWARNING);
    }
}

void CDialog::DispatchCommand(int id) {
    if (!m_running || m_ending) {
        return;
    }
    auto it = m_handlers.find({id, Notification::Clicked});
    // A registered handler replaces the default: a handler for IDOK means no UpdateData and no
    // EndDialog unless the handler calls them.
    if (it != m_handlers.end() && it->second) {
        std::function<void()> handler = it->second;
        handler();
    } else if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

void CDialog::SetTimer(int id, int milliseconds) {
    // The period is stored even without a window, so DoModal can start the timer later.
    m_timers[id] = milliseconds;
    if (m_window) {
        m_window->StartTimer(id, milliseconds);
    }
}

void CDialog::KillTimer(int id) {
    m_timers.erase(id);
    if (m_window) {
        m_window->StopTimer(id);
    }
}

void CDialog::Invalidate() {
    if (m_window) {
        m_window->Client()->update();
    }
}

bool CDialog::IsIconic() const {
    return m_window && m_window->isMinimized();
}

void CDialog::SetIcon(int iconId) {
    m_icon = iconId;
    if (m_window) {
        m_window->setWindowIcon(LoadIconResource(iconId));
    }
}

bool CDialog::HasMenu() const {
    return m_window && m_window->MenuBar();
}

void CDialog::SetMenuDropDownText(int position, std::string_view text) {
    // Without a window the action is null; SetActionText ignores it and ActionText reads it as
    // empty.
    SetActionText(m_window ? m_window->DropDownAction(position) : nullptr, text);
}

std::string CDialog::GetMenuDropDownText(int position) const {
    return ActionText(m_window ? m_window->DropDownAction(position) : nullptr);
}

void CDialog::SetMenuItemText(int command, std::string_view text) {
    SetActionText(m_window ? m_window->MenuAction(command) : nullptr, text);
}

std::string CDialog::GetMenuItemText(int command) const {
    return ActionText(m_window ? m_window->MenuAction(command) : nullptr);
}

void CDialog::DrawMenuBar() {
    if (HasMenu()) {
        m_window->MenuBar()->update();
    }
}

void CDialog::AppendSystemMenuSeparator() {
    // A separator is stored as command 0 with an empty text. DoModal never clears these items, so
    // they last across runs.
    m_systemMenuItems.emplace_back(0, std::string());
}

void CDialog::AppendSystemMenuItem(int command, std::string_view text) {
    m_systemMenuItems.emplace_back(command, std::string(text));
}

QWidget* CDialog::Window() const {
    return m_window.get();
}

int CDialog::OnCreate() {
    return 0;
}

bool CDialog::OnInitDialog() {
    // The members are shown in the controls, and true lets DoModal focus the first tab stop.
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A refused field keeps the dialog open.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnDestroy() {}

void CDialog::DoDataExchange(DataExchange&) {}

void CDialog::OnTimer(int) {}

void CDialog::OnSysCommand(int command) {
    if (!m_window) {
        return;
    }
    switch (command) {
    case kSysCommandMinimize:
        m_window->showMinimized();
        break;
    case kSysCommandMaximize:
        m_window->showMaximized();
        break;
    case kSysCommandRestore:
        m_window->showNormal();
        break;
    case kSysCommandClose:
        // Close goes through the command path, so a handler registered for IDCANCEL receives it.
        DispatchCommand(IDCANCEL);
        break;
    default:
        break;
    }
}

void CDialog::OnPaint(Painter&) {}

void CDialog::AttachControls() {
    for (auto& [id, control] : m_controls) {
        // Every Control of the template takes the new window's widget for its id.
        control->Attach(m_window->WidgetOf(id));
    }
}

void CDialog::DetachControls() {
    for (auto& [id, control] : m_controls) {
        control->Detach();
    }
}

} // namespace jubelio::platform
