// SPDX-License-Identifier: GPL-3.0-or-later
// A handle on one control of a running dialog, found by its numeric id. Texts are UTF-8.
// While the dialog has no window (before DoModal, after it ends) and for an id the template does
// not hold, the handle is inert: it changes nothing and reads empty.
#pragma once

#include "res/dialog_template.h"

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace jubelio::platform {

class CDialog;
namespace detail {
class DialogWindow;
}

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // False for the inert stand-in of an id the template does not hold.
    bool Exists() const { return m_exists; }
    int GetDlgCtrlID() const { return m_id; }
    res::ControlKind Kind() const { return m_kind; }

    // The control's text (label, field contents). An edit's line breaks read back as CR LF.
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;

    // Style bits as in res::ControlStyle; res::kHidden and res::kDisabled take effect at once, the
    // others only report what the template gave.
    void ModifyStyle(std::uint32_t remove, std::uint32_t add);
    std::uint32_t GetStyle() const;
    void ShowWindow(bool show) { ModifyStyle(show ? res::kHidden : 0u, show ? 0u : res::kHidden); }
    void EnableWindow(bool enable) {
        ModifyStyle(enable ? res::kDisabled : 0u, enable ? 0u : res::kDisabled);
    }
    bool IsVisible() const;
    bool IsEnabled() const;

    // Moves the input focus here; the control that loses it reports KillFocus first.
    void SetFocus();
    bool HasFocus() const;

    // Check box and radio button: whether it is checked. Setting reports no click.
    void SetCheck(bool checked);
    bool GetCheck() const;

    // Edit: the most characters the user can type or paste (the text already there stays as it
    // is). 0 restores the default limit.
    void SetLimitText(int maxChars);
    int GetLimitText() const;

    // The Qt widget behind the control, for the layer and for tests; nullptr while inert.
    QWidget* Widget() const { return m_widget; }

protected:
    Control(CDialog* dialog, const res::ControlTemplate* tmpl);
    CDialog* Dialog() const { return m_dialog; }
    // A new window gives the control a new widget in the template's state.
    virtual void Attach(QWidget* widget);
    virtual void Detach();

private:
    friend class CDialog;
    friend class detail::DialogWindow;

    CDialog* m_dialog;
    bool m_exists;
    int m_id;
    res::ControlKind m_kind;
    std::uint32_t m_templateStyle;
    std::uint32_t m_style;
    QWidget* m_widget = nullptr;
    int m_limit = 0;
};

} // namespace jubelio::platform
