// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units and the fonts of templates.
#include "platform/dialog_units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace jubelio::platform {

namespace {

constexpr int kFixedCellWidth = 8;

// Fixed-pitch families of Debian's font packages, the one Qt's own packages pull in first
// (fonts-dejavu-core).
constexpr const char* kFixedPitchFamilies[] = {"DejaVu Sans Mono", "Liberation Mono",
                                               "Noto Sans Mono", "FreeMono"};

int ScaleRounded(int value, int numerator, int denominator) {
    // Round half away from zero, so that negative positions mirror positive ones.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

QFont FixedPitchFont() {
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(system).fixedPitch()) {
        return system;
    }
    // A desktop that leaves the fixed font unset gets the general font here; the first family
    // Debian ships with fixed pitch takes its place, else any the font database has.
    for (const char* name : kFixedPitchFamilies) {
        const QFont font(QString::fromLatin1(name));
        if (QFontInfo(font).fixedPitch()) {
            return font;
        }
    }
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family)) {
            const QFont font(family);
            if (QFontInfo(font).fixedPitch()) {
                return font;
            }
        }
    }
    return system;
}

QFont TemplateFont(std::string_view face, int pointSize) {
    if (face == "Fixedsys") {
        // A bitmap font of one size: pick the fixed-pitch pixel size whose cell comes closest to
        // its 8 pixel width, which the main window's layout (picture above the buttons, the
        // list's columns) was drawn for.
        QFont font = FixedPitchFont();
        int best = 13;
        int bestDistance = 1 << 30;
        for (int pixels = 8; pixels <= 24; ++pixels) {
            font.setPixelSize(pixels);
            const int distance = std::abs(BaseUnitsOf(font).x - kFixedCellWidth);
            if (distance < bestDistance) {
                best = pixels;
                bestDistance = distance;
            }
        }
        font.setPixelSize(best);
        return font;
    }
    QFont font = face == "MS Sans Serif"
                     ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                     : QFont(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())));
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(DialogBaseUnits units, int x, int y, int cx, int cy) {
    return QRect(ScaleRounded(x, units.x, 4), ScaleRounded(y, units.y, 8),
                 ScaleRounded(cx, units.x, 4), ScaleRounded(cy, units.y, 8));
}

} // namespace jubelio::platform
