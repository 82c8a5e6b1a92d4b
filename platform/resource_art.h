// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icons and pictures, drawn from their SVG sources among the Qt resources:
// icon N is ":/res/iconN.svg" (scalable) with hand-tuned ":/res/iconN_16.svg" and
// ":/res/iconN_32.svg"; picture N is ":/res/bitmapN.svg".
#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace jubelio::platform {

// All sizes of the icon, rendered when something first asks for one; a null icon when the
// resource is missing.
QIcon LoadIconResource(int iconId);
// The icon at one size, from the source drawn for that size when there is one.
QPixmap IconPixmap(int iconId, int size);
// Draws the picture scaled into the rectangle; false when the resource is missing.
bool DrawPictureResource(QPainter& painter, int pictureId, const QRectF& target);

} // namespace jubelio::platform
