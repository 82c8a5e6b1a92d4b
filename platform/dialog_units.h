// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units: template sizes and positions are measured in quarters of the template font's
// average character width and eighths of its character height.
#pragma once

#include <QFont>
#include <QRect>

#include <string_view>

namespace jubelio::platform {

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
    int x;
    int y;
};

// The system's fixed-pitch font when it is one (a desktop may leave it unset or set a
// proportional font), else a fixed-pitch family of Debian's font packages.
QFont FixedPitchFont();

// The font a template names: "Fixedsys" is the system's fixed-pitch font with a character cell
// about 8 pixels wide, "MS Sans Serif" the system's dialog font; others are looked up by name.
QFont TemplateFont(std::string_view face, int pointSize);

// Average width of the letters A-Z and a-z (rounded) and the character height of the font.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle in dialog units, in pixels (rounded to nearest).
QRect DialogUnitsToPixels(DialogBaseUnits units, int x, int y, int cx, int cy);

} // namespace jubelio::platform
