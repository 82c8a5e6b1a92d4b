// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs built from templates and run modally. A dialog class derives from CDialog, names its
// template, wires its handlers in its constructor (OnCommand, OnNotify) and overrides the hooks
// it needs. Controls are addressed by their template ids.
#pragma once

#include "core/language.h"
#include "platform/control.h"
#include "platform/data_exchange.h"
#include "platform/ids.h"
#include "platform/list_box.h"
#include "platform/message_box.h"
#include "platform/painter.h"
#include "res/dialog_template.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

namespace jubelio::platform {

namespace detail {
class DialogWindow;
struct DialogAccess;
} // namespace detail

class CDialog {
public:
    // The template comes from the resources (res::FindDialogTemplate); parent nullptr means the
    // dialog in front when DoModal runs.
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    // A template of the caller's own, which must outlive the dialog (tests, tools).
    explicit CDialog(const res::DialogTemplate& dialogTemplate, CDialog* parent = nullptr);
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog();

    // Builds the window, runs OnCreate, the controls, OnInitDialog, then the modal loop until
    // EndDialog; OnDestroy runs however it ends. Returns the EndDialog result (IDOK, IDCANCEL),
    // or -1 when the template is missing, OnCreate failed or the dialog is already running.
    int DoModal();
    // Ends the modal loop after the current handler returns; later notifications are dropped.
    void EndDialog(int result);
    // True from the creation of the window to the end of OnDestroy.
    bool HasWindow() const;

    // Runs DoDataExchange: true shows nothing and reads the controls into the members, false
    // writes the members into the controls. Returns false when a field refused (it has then
    // shown its message and holds the focus) or when there is no window.
    bool UpdateData(bool saveAndValidate = true);

    // The control with this id; an inert stand-in for an id the template does not hold (a test
    // build fails there instead: SetUnknownControlHook in test_hooks.h).
    Control& GetDlgItem(int id);
    // The control with this id, or nullptr: for code that serves templates with and without it
    // (data exchange), where a missing id is no mistake.
    Control* FindDlgItem(int id);
    // The list box with this id; an inert stand-in when the id is no list box (as above).
    ListBox& GetListBox(int id);
    // The id of the control holding the input focus, or 0.
    int GetFocusId() const;

    // The window's caption.
    void SetWindowText(std::string_view caption);
    std::string GetWindowText() const;

    // The language in which the texts the template names by id are shown (English until set):
    // the window is built in it, and a window that exists takes it at once (its caption, its
    // controls' texts and its menu bar). Texts the template writes out stay as they are.
    void SetTextLanguage(Language language);
    Language TextLanguage() const { return m_textLanguage; }

    // Handlers, wired once (usually in the constructor); a second call for the same id and code
    // replaces the first. OnCommand covers button clicks and menu commands; without a handler,
    // IDOK runs OnOK and IDCANCEL runs OnCancel.
    void OnCommand(int id, std::function<void()> handler);
    void OnNotify(int id, Notification code, std::function<void()> handler);
    // Sends a command to this dialog as if its button or menu item had been used.
    void SendCommand(int id);

    // A repeating timer whose ticks reach OnTimer(id), also while a child dialog or a message
    // box is open. Setting it again restarts it. Timers end with the window.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);

    // Repaints the whole client area (OnPaint runs again).
    void Invalidate();
    // Whether the window is minimized.
    bool IsIconic() const;
    // The window's icon from the icon resource (all its sizes).
    void SetIcon(int iconId);

    // The menu bar of the template's menu. Drop-downs by position (from 0), items by command.
    bool HasMenu() const;
    void SetMenuDropDownText(int position, std::string_view text);
    std::string GetMenuDropDownText(int position) const;
    void SetMenuItemText(int command, std::string_view text);
    std::string GetMenuItemText(int command) const;
    // Repaints the menu bar after its texts changed.
    void DrawMenuBar();

    // The popup in place of a system menu (right-click on the window's free area, Alt+Space):
    // Minimize and Maximize when the template has those boxes, Close, then what is appended
    // here. Its commands reach OnSysCommand.
    void AppendSystemMenuSeparator();
    void AppendSystemMenuItem(int command, std::string_view text);

    // The template this dialog is built on; nullptr when the id had no template.
    const res::DialogTemplate* Template() const { return m_template; }
    // The top-level Qt widget while the window exists, for the layer and for tests.
    QWidget* Window() const;

protected:
    // The window exists, its controls do not yet. Return -1 to fail the creation (DoModal then
    // returns -1), 0 to go on.
    virtual int OnCreate();
    // The controls exist. Base: UpdateData(false). Return true to put the focus on the first
    // tab stop, false when the dialog has set the focus itself.
    virtual bool OnInitDialog();
    // Base: UpdateData(true), then EndDialog(IDOK) when the exchange succeeded.
    virtual void OnOK();
    // Base: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // The modal loop has ended; the controls still exist.
    virtual void OnDestroy();
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnTimer(int id);
    // Base: minimize, maximize or restore the window; close issues IDCANCEL.
    virtual void OnSysCommand(int command);
    // Draws on the client area, behind the controls.
    virtual void OnPaint(Painter& painter);

private:
    friend class detail::DialogWindow;
    friend struct detail::DialogAccess;

    CDialog(const res::DialogTemplate* dialogTemplate, CDialog* parent);
    void Dispatch(int id, Notification code);
    void DispatchCommand(int id);
    void AttachControls();
    void DetachControls();

    const res::DialogTemplate* m_template;
    CDialog* m_parent;
    std::unique_ptr<detail::DialogWindow> m_window;
    std::map<int, std::unique_ptr<Control>> m_controls;
    std::unique_ptr<Control> m_inertControl;
    std::unique_ptr<ListBox> m_inertListBox;
    std::map<std::pair<int, Notification>, std::function<void()>> m_handlers;
    std::map<int, int> m_timers;                                // id -> period in ms
    std::vector<std::pair<int, std::string>> m_systemMenuItems; // command 0: separator
    std::optional<std::string> m_caption;
    Language m_textLanguage = Language::kEnglish;
    int m_icon = 0;
    bool m_running = false;
    bool m_controlsBuilt = false;
    bool m_ending = false;
    int m_result = -1;
};

} // namespace jubelio::platform
