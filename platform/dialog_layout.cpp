// SPDX-License-Identifier: GPL-3.0-or-later
// The template places of controls and the anchors of a resizable dialog.
#include "platform/dialog_layout.h"

#include "platform/painter.h"

#include <algorithm>
#include <climits>

namespace jubelio::platform::detail {

QRect TemplateRect(DialogBaseUnits units, const res::ControlTemplate& control) {
    if (control.kind == res::ControlKind::Icon) {
        // An icon keeps only its template position; cx and cy are ignored in favour of the
        // painter's icon size.
        const QRect at = DialogUnitsToPixels(units, control.x, control.y, 0, 0);
        return {at.x(), at.y(), Painter::IconWidth(), Painter::IconHeight()};
    }
    return DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
}

QRect AnchoredRect(const QRect& atTemplate, std::uint32_t style, QSize grown) {
    QRect rect = atTemplate;
    if (style & res::kStretchRight) {
        // A stretch never goes below 0. For example, a height of 40 shrunk by 50 becomes 0.
        rect.setWidth(std::max(0, rect.width() + grown.width()));
    }
    // kStretchDown wins over kMoveDown, and nothing ever moves sideways.
    if (style & res::kStretchDown) {
        rect.setHeight(std::max(0, rect.height() + grown.height()));
    } else if (style & res::kMoveDown) {
        rect.translate(0, grown.height());
    }
    return rect;
}

QSize SmallestClientArea(const res::DialogTemplate& tmpl, DialogBaseUnits units) {
    const QSize full = DialogUnitsToPixels(units, 0, 0, tmpl.cx, tmpl.cy).size();
    // The margins are the smallest left and top offsets of any control, with negatives clamped to
    // 0. With no controls, neither loop runs and the result is 0 by 0.
    int marginX = INT_MAX;
    int marginY = INT_MAX;
    for (const res::ControlTemplate& control : tmpl.controls) {
        const QRect rect = TemplateRect(units, control);
        marginX = std::min(marginX, std::max(0, rect.x()));
        marginY = std::min(marginY, std::max(0, rect.y()));
    }
    int width = 0;
    int height = 0;
    for (const res::ControlTemplate& control : tmpl.controls) {
        const QRect rect = TemplateRect(units, control);
        if (control.style & res::kStretchRight) {
            // A stretching control can shrink by at most the smaller half of its extent. With a
            // full width of 300 and a control 101 wide, this gives 300 − 51 = 249.
            width = std::max(width, full.width() - (rect.width() - rect.width() / 2));
        } else {
            // A fixed control needs its right edge plus the left margin to spare.
            width = std::max(width, rect.x() + rect.width() + marginX);
        }
        if (control.style & res::kStretchDown) {
            height = std::max(height, full.height() - (rect.height() - rect.height() / 2));
        } else if (control.style & res::kMoveDown) {
            // It moves up as the client area shrinks, but never above its top.
            height = std::max(height, full.height() - rect.y());
        } else {
            height = std::max(height, rect.y() + rect.height() + marginY);
        }
    }
    // The result is capped at the template's own size.
    return QSize(width, height).boundedTo(full);
}

} // namespace jubelio::platform::detail
