// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog's controls stand: at their template places, and in a resizable dialog
// (res::kResizable) following the client area by their anchor bits (res::kStretchRight,
// res::kStretchDown, res::kMoveDown), down to the smallest client area at which they all keep
// their places.
#pragma once

#include "platform/dialog_units.h"
#include "res/dialog_template.h"

#include <QRect>
#include <QSize>

#include <cstdint>

namespace jubelio::platform::detail {

// The control's rectangle in pixels at the template's size; an icon control takes the icon's own
// size.
QRect TemplateRect(DialogBaseUnits units, const res::ControlTemplate& control);

// The control's rectangle when the client area is `grown` pixels wider and taller than the
// template's (negative when smaller).
QRect AnchoredRect(const QRect& atTemplate, std::uint32_t style, QSize grown);

// The smallest client area, in pixels, at which every control keeps its place: what keeps its
// size fits with the template's own left and top margins to spare beside and below it, and what
// stretches keeps at least half its template extent. Never more than the template's size.
QSize SmallestClientArea(const res::DialogTemplate& tmpl, DialogBaseUnits units);

} // namespace jubelio::platform::detail
