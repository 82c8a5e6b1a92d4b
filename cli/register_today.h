// SPDX-License-Identifier: GPL-3.0-or-later
// The register as the window reads it at start-up: the records of data.jub placed in
// chronological order for today, a person the window would drop dropped here too.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_model.h"
#include "storage/register_session.h"

#include <optional>
#include <string>
#include <string_view>

namespace jubelio::cli {

struct RegisterToday {
    // A missing file is an empty register, as for the window; any other failure is an errno.
    int error = 0;
    // The register for today in the stored language, in chronological order.
    RegisterModel model;
    // The file as it was read, for saving it again by the same rules as the window.
    RegisterSession session;
};

// The register file at `path`: data.jub in the working directory for the modes.
RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language);

// Today's date on the local clock.
Date LocalToday();

// Names a date (YYYY-MM-DD) that the modes take as today instead of the clock's, so that what a
// reminder says on a given day can be tried out, and tested.
inline constexpr const char* kTodayVariable = "JUBELIO_TODAY";

// The day the modes count from: the date in JUBELIO_TODAY when it is set, else LocalToday();
// nullopt when the variable is set to anything but a date of the years 1 to 9999.
std::optional<Date> TodayOfTheModes();

} // namespace jubelio::cli
