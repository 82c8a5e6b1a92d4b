// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the program's picture and icon on a dialog's client area.
#include "platform/painter.h"

#include "platform/resource_art.h"

#include <QPainter>

namespace jubelio::platform {

namespace {

// The size of a window's large icon, which the program centres when it paints itself
// minimized.
constexpr int kIconSize = 32;

} // namespace

void Painter::DrawPicture(int pictureId, int x, int y, int width, int height) {
    DrawPictureResource(m_painter, pictureId, QRectF(x, y, width, height));
}

void Painter::DrawIcon(int iconId, int x, int y) {
    const QPixmap pixmap = IconPixmap(iconId, kIconSize);
    if (!pixmap.isNull()) {
        m_painter.drawPixmap(x, y, pixmap);
    }
}

int Painter::IconWidth() {
    return kIconSize;
}

int Painter::IconHeight() {
    return kIconSize;
}

} // namespace jubelio::platform
