// SPDX-License-Identifier: GPL-3.0-or-later
// Reading data.jub as the window does, through the register model.
#include "cli/register_today.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace jubelio::cli {

// Loads the register file into a model for a given day and language, and finds the day the modes
// count from: the local clock, or a YYYY-MM-DD date from an environment variable checked field by
// field.
RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language) {
    RegisterToday result{0, RegisterModel(today, language), RegisterSession(path)};
    const int error = result.session.Load(result.model);
    if (error != 0) {
        // A missing file is no error: the empty model is returned with error 0.
        result.error = error == ENOENT ? 0 : error;
    }
    return result;
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The tm fields count years from 1900 and months from 0, hence the offsets.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<Date> TodayOfTheModes() {
    const char* value = std::getenv(kTodayVariable);
    if (value == nullptr) {
        return LocalToday();
    }
    const std::string_view text = value;
    auto number = [&](std::size_t at, std::size_t length) {
        int result = 0;
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, first + length, result);
        return ec == std::errc{} && end == first + length ? result : -1;
    };
    // Length and dashes come first, so number never reads past the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const Date date{number(0, 4), number(5, 2), number(8, 2)};
    if (date.year < 1 || !DayExists(date.day, date.month, date.year)) {
        return std::nullopt;
    }
    return date;
}

} // namespace jubelio::cli
