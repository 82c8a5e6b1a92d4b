// Plain method calls rather than a proxy object, so that nothing asks the service to describe
// itself first. A service that announces "body-markup" reads the body as markup, so the body is
// escaped then.
#include "cli/notification.h"

#include "core/outside_text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace jubelio::cli {

namespace {

constexpr int kCallTimeoutMs = 10000;

QDBusMessage Call(QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                          "/org/freedesktop/Notifications",
                                                          "org.freedesktop.Notifications", method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

bool Failed(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
}

} // namespace

std::string SendNotification(const std::string& title, const std::string& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return "no session bus: " + bus.lastError().message().toStdString();
    }
    const QDBusMessage capabilities = Call(bus, "GetCapabilities", {});
    if (Failed(capabilities)) {
        return "no notification service: " + capabilities.errorMessage().toStdString();
    }
    QString text = QString::fromStdString(ShowableText(body, LineFeeds::kKeep));
    if (capabilities.arguments().first().toStringList().contains("body-markup")) {
        text = text.toHtmlEscaped();
    }
    const QString appId = QString::fromLatin1(kAppId);
    const QDBusMessage reply =
        Call(bus, "Notify",
             {appId, QVariant::fromValue(0u), appId, QString::fromStdString(title), text,
              QStringList(), QVariantMap(), QVariant::fromValue(-1)});
    if (Failed(reply)) {
        return "the notification service refused: " + reply.errorMessage().toStdString();
    }
    return {};
}

} // namespace jubelio::cli
