// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder as one desktop notification through the freedesktop notification service on the
// session bus: a summary that counts the birthdays and a short line per person. Sending needs a
// QCoreApplication; no display.
#pragma once

#include "core/birthdays_ahead.h"
#include "core/language.h"

#include <cstddef>
#include <string>
#include <vector>

namespace jubelio::cli {

// A body names at most this many people, the soonest; one more line counts the others, so that a
// large register still gives a notification the desktop can show whole.
inline constexpr std::size_t kMostPeopleShown = 8;

struct ReminderEntry {
    std::string name; // UTF-8
    UpcomingBirthday birthday;
};

// Shows the reminder of `entries`. Returns an empty text when the service took the notification,
// else one line that says why not.
std::string SendReminder(const std::vector<ReminderEntry>& entries, Language language);

} // namespace jubelio::cli
