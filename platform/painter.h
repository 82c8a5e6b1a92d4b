// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a dialog's client area (below its menu bar, behind its controls), in pixels.
#pragma once

class QPainter;

namespace jubelio::platform {

class Painter {
public:
    Painter(QPainter& painter, int clientWidth, int clientHeight)
        : m_painter(painter), m_width(clientWidth), m_height(clientHeight) {}

    int ClientWidth() const { return m_width; }
    int ClientHeight() const { return m_height; }

    // The picture resource (its scalable source) scaled into the rectangle.
    void DrawPicture(int pictureId, int x, int y, int width, int height);
    // The icon resource at the system icon size, top left corner at (x, y).
    void DrawIcon(int iconId, int x, int y);

    // The system icon size in pixels.
    static int IconWidth();
    static int IconHeight();

private:
    QPainter& m_painter;
    int m_width;
    int m_height;
};

} // namespace jubelio::platform
