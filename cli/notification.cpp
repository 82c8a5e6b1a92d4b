// SPDX-License-Identifier: GPL-3.0-or-later
// Plain method calls rather than a proxy object, so that nothing asks the service to describe
// itself first. A service that announces "body-markup" reads the body as markup, so the body is
// escaped then; any other service gets plain text. Weekday and month names come from Qt's own
// locale data, so the system's locales do not matter.
#include "cli/notification.h"

#include "core/outside_text.h"
#include "res/text_format.h"
#include "res/texts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace jubelio::cli {

namespace {

constexpr int kCallTimeoutMs = 10000;

QString TextOf(TextId id, Language language, std::initializer_list<std::string_view> values = {}) {
    const std::string text = FormatText(Text(id, language), values);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString When(const UpcomingBirthday& birthday, Language language) {
    if (birthday.daysAway == 0) {
        return TextOf(TextId::kReminderToday, language);
    }
    if (birthday.daysAway == 1) {
        return TextOf(TextId::kReminderTomorrow, language);
    }
    const QLocale locale = language == Language::kNorwegian
                               ? QLocale(QLocale::NorwegianBokmal, QLocale::Norway)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
    const QDate day(birthday.day.year, birthday.day.month, birthday.day.day);
    const std::string date =
        locale.toString(day, TextOf(TextId::kReminderDateFormat, language)).toStdString();
    return TextOf(TextId::kReminderInDays, language, {std::to_string(birthday.daysAway), date});
}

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

struct NotificationText {
    QString summary;
    QString body; // one line per person
};

// `entries` soonest first. With `markup` the body is markup for a service that reads it: every
// text escaped, the names bold.
NotificationText ComposeReminder(const std::vector<ReminderEntry>& entries, Language language,
                                 bool markup) {
    auto plain = [markup](QString text) { return markup ? text.toHtmlEscaped() : text; };
    const bool allToday = std::all_of(entries.begin(), entries.end(), [](const ReminderEntry& e) {
        return e.birthday.daysAway == 0;
    });
    const TextId summaryText =
        entries.size() == 1
            ? (allToday ? TextId::kReminderBirthdayToday : TextId::kReminderBirthdayComingUp)
            : (allToday ? TextId::kReminderBirthdaysToday : TextId::kReminderBirthdaysComingUp);
    const QString summary = TextOf(summaryText, language, {std::to_string(entries.size())});

    QStringList lines;
    for (std::size_t i = 0; i < entries.size() && i < kMostPeopleShown; ++i) {
        const ReminderEntry& entry = entries[i];
        // A name never brings a control character to the desktop.
        QString name = plain(QString::fromStdString(ShowableText(entry.name)));
        QString line = markup ? "<b>" + name + "</b>" : name;
        if (entry.birthday.age) {
            line += plain(
                TextOf(TextId::kReminderTurns, language, {std::to_string(*entry.birthday.age)}));
        }
        lines << line + plain(When(entry.birthday, language));
    }
    if (entries.size() > kMostPeopleShown) {
        lines << plain(TextOf(TextId::kReminderMore, language,
                              {std::to_string(entries.size() - kMostPeopleShown)}));
    }
    return {summary, lines.join('\n')};
}

} // namespace

std::string SendReminder(const std::vector<ReminderEntry>& entries, Language language) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return "no session bus: " + bus.lastError().message().toStdString();
    }
    const QDBusMessage capabilities = Call(bus, "GetCapabilities", {});
    if (Failed(capabilities)) {
        return "no notification service: " + capabilities.errorMessage().toStdString();
    }
    const bool markup = capabilities.arguments().first().toStringList().contains("body-markup");
    const NotificationText text = ComposeReminder(entries, language, markup);
    // The program's desktop entry, which is also its icon's name, lets the desktop group the
    // notification under the program and apply the user's settings for it; the sender the
    // desktop shows is the program's name.
    const QString appId = QStringLiteral(JUBELIO_APP_ID);
    const QVariantMap hints{{"desktop-entry", appId}};
    const QDBusMessage reply =
        Call(bus, "Notify",
             {TextOf(TextId::kCaption, language), QVariant::fromValue(0u), appId, text.summary,
              text.body, QStringList(), hints, QVariant::fromValue(-1)});
    if (Failed(reply)) {
        return "the notification service refused: " + reply.errorMessage().toStdString();
    }
    return {};
}

} // namespace jubelio::cli
