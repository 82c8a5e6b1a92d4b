// Icons and pictures rendered from SVG with QSvgRenderer, so that no image plugin is needed.
#include "platform/resource_art.h"

#include <QFile>
#include <QSvgRenderer>

namespace jubelio::platform {

namespace {

QString IconPath(int iconId, int size) {
    return size > 0 ? QStringLiteral(":/res/icon%1_%2.svg").arg(iconId).arg(size)
                    : QStringLiteral(":/res/icon%1.svg").arg(iconId);
}

QPixmap Render(const QString& path, int size) {
    if (!QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

} // namespace

QPixmap IconPixmap(int iconId, int size) {
    const QString tuned = IconPath(iconId, size);
    return Render(QFile::exists(tuned) ? tuned : IconPath(iconId, 0), size);
}

QIcon LoadIconResource(int iconId) {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap = IconPixmap(iconId, size);
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

bool DrawPictureResource(QPainter& painter, int pictureId, const QRectF& target) {
    const QString path = QStringLiteral(":/res/bitmap%1.svg").arg(pictureId);
    if (!QFile::exists(path)) {
        return false;
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return false;
    }
    renderer.render(&painter, target);
    return true;
}

} // namespace jubelio::platform
