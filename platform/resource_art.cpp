// SPDX-License-Identifier: GPL-3.0-or-later
// Icons and pictures rendered from SVG with QSvgRenderer, so that no image plugin is needed.
#include "platform/resource_art.h"

#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>

#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace jubelio::platform {

namespace {

// The sizes a window icon is offered in.
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

QString IconPath(int iconId, int size) {
    return size > 0 ? QStringLiteral(":/res/icon%1_%2.svg").arg(iconId).arg(size)
                    : QStringLiteral(":/res/icon%1.svg").arg(iconId);
}

QPixmap Render(QSvgRenderer& renderer, int size) {
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

QPixmap Render(const QString& path, int size) {
    if (!QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    return Render(renderer, size);
}

// Every size of the icon, the scalable source parsed once for all sizes without a source of
// their own.
QIcon RenderIcon(int iconId) {
    QIcon icon;
    std::optional<QSvgRenderer> scalable;
    for (int size : kIconSizes) {
        const QString tuned = IconPath(iconId, size);
        QPixmap pixmap;
        if (QFile::exists(tuned)) {
            pixmap = Render(tuned, size);
        } else {
            if (!scalable) {
                const QString path = IconPath(iconId, 0);
                if (QFile::exists(path)) {
                    scalable.emplace(path);
                } else {
                    scalable.emplace();
                }
            }
            pixmap = Render(*scalable, size);
        }
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

// Renders the icon's sizes only when something first asks for them: a platform without window
// icons never does, and a window that is shown before its icon is needed does not wait for it.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(int iconId) : m_iconId(iconId) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Rendered().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Rendered().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Rendered().pixmap(size, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Rendered().addPixmap(pixmap, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Rendered().availableSizes(mode, state);
    }
    // Asked as soon as the icon is set on a window; the sources decide it without rendering.
    bool isNull() override {
        if (m_icon) {
            return m_icon->isNull();
        }
        if (QFile::exists(IconPath(m_iconId, 0))) {
            return false;
        }
        for (int size : kIconSizes) {
            if (QFile::exists(IconPath(m_iconId, size))) {
                return false;
            }
        }
        return true;
    }
    QString key() const override { return QStringLiteral("jubelio-deferred-svg"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon& Rendered() {
        if (!m_icon) {
            m_icon = RenderIcon(m_iconId);
        }
        return *m_icon;
    }

    int m_iconId;
    std::optional<QIcon> m_icon;
};

} // namespace

QPixmap IconPixmap(int iconId, int size) {
    const QString tuned = IconPath(iconId, size);
    return Render(QFile::exists(tuned) ? tuned : IconPath(iconId, 0), size);
}

QIcon LoadIconResource(int iconId) {
    auto* engine = new DeferredIconEngine(iconId);
    if (engine->isNull()) {
        delete engine;
        return {};
    }
    return QIcon(engine);
}

namespace {

// Pictures once rendered, by id, size in device pixels and pixel ratio, for the application's
// life; owned by the application object so that they go before the GUI does.
class RenderedPictures : public QObject {
public:
    using Key = std::tuple<int, int, int, qreal>;
    explicit RenderedPictures(QObject* parent) : QObject(parent) {}
    std::map<Key, QPixmap> pixmaps;
};

QSvgRenderer* PictureRenderer(int pictureId) {
    // Parsed once: a window repaints its picture whenever it is uncovered, and the parse costs
    // more than the drawing.
    static std::map<int, QPointer<QSvgRenderer>> parsed;
    QPointer<QSvgRenderer>& renderer = parsed[pictureId];
    if (!renderer) {
        const QString path = QStringLiteral(":/res/bitmap%1.svg").arg(pictureId);
        if (!QFile::exists(path)) {
            return nullptr;
        }
        renderer = new QSvgRenderer(path, QCoreApplication::instance());
    }
    return renderer->isValid() ? renderer.data() : nullptr;
}

} // namespace

bool DrawPictureResource(QPainter& painter, int pictureId, const QRectF& target) {
    QSvgRenderer* renderer = PictureRenderer(pictureId);
    if (renderer == nullptr) {
        return false;
    }
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    if (painter.transform().type() > QTransform::TxTranslate || pixels.isEmpty()) {
        renderer->render(&painter, target);
        return true;
    }
    // Drawn from a pixmap rendered once per size: rendering the vectors is most of a window's
    // first paint, and it is the same picture every time.
    static QPointer<RenderedPictures> rendered;
    if (!rendered) {
        rendered = new RenderedPictures(QCoreApplication::instance());
    }
    QPixmap& pixmap = rendered->pixmaps[{pictureId, pixels.width(), pixels.height(), ratio}];
    if (pixmap.isNull()) {
        pixmap = QPixmap(pixels);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter onPixmap(&pixmap);
        onPixmap.setRenderHints(painter.renderHints());
        renderer->render(&onPixmap, QRectF(QPointF(0, 0), target.size()));
    }
    painter.drawPixmap(target.topLeft(), pixmap);
    return true;
}

} // namespace jubelio::platform
