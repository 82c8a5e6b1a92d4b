// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog and menu templates as data: sizes and positions in dialog units, controls in template
// (and tab) order, texts in UTF-8 or as ids of the table of texts. The resources of this folder
// fill these tables; the platform layer reads them and builds windows from them.
#pragma once

#include "core/language.h"
#include "res/texts.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace jubelio::res {

// A text of a template: one shown as it stands, or a row of the table of texts (res/texts.h),
// which a dialog shows in its language. A text the program shows in the dialog's language is an
// id here, so that it has one home.
class TemplateText {
public:
    constexpr TemplateText() = default;
    constexpr TemplateText(const char* literal) : m_literal(literal) {}
    constexpr TemplateText(std::string_view literal) : m_literal(literal) {}
    constexpr TemplateText(TextId id) : m_id(id) {}

    // The row of the table of texts; nullopt for a text shown as it stands.
    constexpr std::optional<TextId> Id() const { return m_id; }
    // The text as a dialog in this language shows it.
    constexpr std::string_view In(Language language) const {
        return m_id ? Text(*m_id, language) : m_literal;
    }

private:
    std::string_view m_literal;
    std::optional<TextId> m_id;
};

enum class ControlKind {
    PushButton,  // kDefaultButton marks the default push button
    CheckBox,    // automatic check box
    RadioButton, // automatic radio button; kGroup on the first of a group
    GroupBox,
    StaticText, // left-aligned
    Edit,
    ListBox,
    Icon, // text holds nothing; icon is the resource id
};

// Style bits of a control. A control is visible unless kHidden is set.
enum ControlStyle : std::uint32_t {
    kTabStop = 1u << 0,
    kGroup = 1u << 1,
    kHidden = 1u << 2,
    kDisabled = 1u << 3,
    kDefaultButton = 1u << 4,
    kBorder = 1u << 5,      // edit, list box
    kReadOnly = 1u << 6,    // edit
    kNumber = 1u << 7,      // edit: digits only when typed
    kMultiLine = 1u << 8,   // edit
    kAutoHScroll = 1u << 9, // edit
    kNoHideSel = 1u << 10,  // edit
    kSort = 1u << 11,       // list box: sorted insertion on add
    kNotify = 1u << 12,     // list box: reports selection changes and double-clicks
    kVScroll = 1u << 13,    // list box
    kNoIntegralHeight = 1u << 14,
    kUseTabStops = 1u << 15, // list box
    kNoPrefix = 1u << 16,    // static text: '&' shows as itself, no access key
    kHScroll = 1u << 17,     // list box: scrolls sideways when a line is wider than the list
    // How a control follows the client area of a resizable dialog (kResizable) as it grows or
    // shrinks; without any of these it keeps its place and size.
    kStretchRight = 1u << 18, // the right edge keeps its distance to the client area's right edge
    kStretchDown = 1u << 19,  // the bottom edge keeps its distance to the client area's bottom
    kMoveDown = 1u << 20,     // the whole control keeps its distance to the client area's bottom
};

struct ControlTemplate {
    int id; // -1 for a control without an id
    ControlKind kind;
    int x, y, cx, cy;    // dialog units
    std::uint32_t style; // ControlStyle bits
    TemplateText text;
    int icon = 0; // ControlKind::Icon: the icon's resource id
    // StaticText: the id of the control it names (one without a text of its own); its access key
    // then works that control as the control's own key would, and its text is the control's name
    // for screen readers. 0: the key leads to the next control that can take the focus.
    int labelFor = 0;
};

// Style bits of a dialog.
enum DialogStyle : std::uint32_t {
    kCaption = 1u << 0,
    kSystemMenu = 1u << 1,
    kMinimizeBox = 1u << 2,
    kMaximizeBox = 1u << 3,
    kModalFrame = 1u << 4,
    kContextHelp = 1u << 5,
    kAppWindow = 1u << 6, // a taskbar button of its own
    // The window can be resized from its template size, which is the size it starts with; its
    // controls follow the client area by their kStretchRight, kStretchDown and kMoveDown bits.
    kResizable = 1u << 7,
};

struct DialogTemplate {
    int id;
    int cx, cy;          // dialog units
    std::uint32_t style; // DialogStyle bits
    TemplateText caption;
    std::string_view font; // "Fixedsys" or "MS Sans Serif"
    int pointSize;
    int menu; // menu resource id, 0 for none
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    int command;                         // 0 for a separator or a drop-down
    TemplateText text;                   // '&' marks the access key
    std::vector<MenuItemTemplate> items; // a drop-down's items
    // The key that sends the command from anywhere in the window, as a desktop writes it beside
    // the item ("Ctrl+F", "F3"); empty for none.
    std::string_view shortcut = {};
};

struct MenuTemplate {
    int id;
    std::vector<MenuItemTemplate> items; // the menu bar's drop-downs
};

// The program's templates; nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenuTemplate(int id);
// The string table; empty for an unknown id.
std::string_view LoadResourceString(int id);

} // namespace jubelio::res
