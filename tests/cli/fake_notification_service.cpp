// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop's notification service, for tests on a private session bus: it
// takes the service name, announces the capabilities named on its command line (by default body
// and body-markup), and appends each Notify call to the file named on its command line (fields
// separated by 0x1E, the hints as name=value separated by commas, calls ended by 0x1D). It quits
// after a minute.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kLifetimeMs = 60000;

class FakeNotifications : public QDBusVirtualObject {
public:
    FakeNotifications(QString record, QStringList capabilities)
        : m_record(std::move(record)), m_capabilities(std::move(capabilities)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.Notifications") {
            return false;
        }
        if (message.member() == "GetCapabilities") {
            connection.send(message.createReply(m_capabilities));
            return true;
        }
        if (message.member() == "Notify") {
            QStringList fields;
            for (const QVariant& argument : message.arguments()) {
                if (argument.userType() == qMetaTypeId<QDBusArgument>()) {
                    const auto hints = qdbus_cast<QVariantMap>(argument.value<QDBusArgument>());
                    QStringList pairs;
                    for (auto hint = hints.begin(); hint != hints.end(); ++hint) {
                        pairs << hint.key() + "=" + hint.value().toString();
                    }
                    fields << pairs.join(',');
                } else {
                    fields << argument.toString();
                }
            }
            // Written and closed before the reply, so that a test that reads the record once the
            // program has its answer finds the call there.
            QFile file(m_record);
            if (file.open(QIODevice::Append)) {
                file.write(fields.join(QChar(0x1E)).toUtf8() + "\x1D");
                file.close();
            }
            connection.send(message.createReply(QVariant::fromValue(7u)));
            return true;
        }
        return false;
    }

private:
    QString m_record;
    QStringList m_capabilities;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: fake_notification_service RECORD-FILE [CAPABILITY,...]\n");
        return 2;
    }
    const QStringList capabilities =
        argc == 3 ? QString::fromLocal8Bit(argv[2]).split(',') : QStringList{"body", "body-markup"};
    FakeNotifications service(QString::fromLocal8Bit(argv[1]), capabilities);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject("/org/freedesktop/Notifications", &service) ||
        !bus.registerService("org.freedesktop.Notifications")) {
        std::fprintf(stderr, "cannot take the notification service on the bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(kLifetimeMs, &app, &QCoreApplication::quit);
    return app.exec();
}
