// SPDX-License-Identifier: GPL-3.0-or-later
// Small templates of the tests' own, shaped like the program's: a form with edits, buttons,
// labels, check box and radio group; a window with no OK button at all.
#pragma once

#include "platform/ids.h"
#include "res/dialog_template.h"

namespace jubelio::platform::test {

using namespace jubelio::res;

// Distinct ids, so each lookup by id in the form and list templates names exactly one control.
inline constexpr int IDC_FIELD = 1100;
inline constexpr int IDC_NUMBER = 1101;
inline constexpr int IDC_NOTE = 1102;
inline constexpr int IDC_FIELD_LABEL = 1103;
inline constexpr int IDC_CHECK = 1104;
inline constexpr int IDC_FIRST_RADIO = 1105;
inline constexpr int IDC_SECOND_RADIO = 1106;
inline constexpr int IDC_THIRD_RADIO = 1107;
inline constexpr int IDC_GROUP = 1108;
inline constexpr int IDC_APPLY = 1109;
inline constexpr int IDC_LIST = 1110;
inline constexpr int IDC_SORTED_LIST = 1111;
inline constexpr int IDC_HIDDEN_FIELD = 1112;

// The group box carries kGroup and sits between Green and Blue, so a group read from Red up to the
// next kGroup control, as RadioGroupFrom does, holds only Red and Green, and Blue falls into the
// box's group. The access keys n, k, r, g, b, o, c and a are all different, the hidden edit has no
// text, and only IDOK is a default button.
inline const DialogTemplate kFormTemplate{
    9001,
    200,
    150,
    kCaption | kSystemMenu | kModalFrame,
    "Form",
    "MS Sans Serif",
    8,
    0,
    {
        {IDC_FIELD_LABEL, ControlKind::StaticText, 5, 5, 40, 8, 0, "&Name"},
        {IDC_FIELD, ControlKind::Edit, 50, 5, 80, 14, kBorder | kTabStop | kAutoHScroll, ""},
        {IDC_NUMBER, ControlKind::Edit, 50, 22, 30, 14, kBorder | kTabStop | kNumber, ""},
        {IDC_NOTE, ControlKind::Edit, 50, 39, 80, 18, kBorder | kTabStop | kMultiLine, ""},
        {IDC_HIDDEN_FIELD, ControlKind::Edit, 5, 39, 30, 14, kHidden, ""},
        {IDC_CHECK, ControlKind::CheckBox, 5, 60, 60, 10, kTabStop, "&Keep"},
        {IDC_FIRST_RADIO, ControlKind::RadioButton, 5, 75, 40, 10, kGroup | kTabStop, "&Red"},
        {IDC_SECOND_RADIO, ControlKind::RadioButton, 50, 75, 40, 10, kTabStop, "&Green"},
        {IDC_GROUP, ControlKind::GroupBox, 2, 70, 120, 20, kGroup, ""},
        {IDC_THIRD_RADIO, ControlKind::RadioButton, 95, 75, 40, 10, 0, "&Blue"},
        {IDOK, ControlKind::PushButton, 145, 5, 50, 14, kDefaultButton | kTabStop, "&OK"},
        {IDCANCEL, ControlKind::PushButton, 145, 22, 50, 14, kTabStop, "&Cancel"},
        {IDC_APPLY, ControlKind::PushButton, 145, 39, 50, 14, kTabStop, "&Apply"},
    },
};

// One list notifies its parent and keeps insertion order; the other sorts its entries and has no
// kTabStop, so tabbing passes it by.
inline const DialogTemplate kListTemplate{
    9002,
    200,
    150,
    kCaption | kSystemMenu | kModalFrame,
    "Lists",
    "Fixedsys",
    8,
    0,
    {
        {IDC_LIST, ControlKind::ListBox, 5, 5, 120, 100,
         kBorder | kTabStop | kNotify | kVScroll | kNoIntegralHeight, ""},
        {IDC_SORTED_LIST, ControlKind::ListBox, 130, 5, 60, 100, kBorder | kSort | kVScroll, ""},
        {IDC_APPLY, ControlKind::PushButton, 5, 120, 50, 14, kTabStop, "&Apply"},
    },
};

} // namespace jubelio::platform::test
