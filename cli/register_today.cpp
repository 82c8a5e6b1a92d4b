// Reading with the register file rules and placing with the window's start-up insertion rule.
#include "cli/register_today.h"

#include "core/display_line.h"
#include "core/display_order.h"
#include "storage/register_file.h"

#include <cerrno>
#include <ctime>

namespace jubelio::cli {

RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language) {
    RegisterToday result;
    RegisterFileRead read = ReadRegisterLines(path);
    if (!read.opened) {
        result.error = read.error == ENOENT ? 0 : read.error;
        return result;
    }
    for (std::string& record : read.records) {
        std::string line = MakeDisplayLine(record, today, language);
        InsertChronological(result.lists, std::move(record), std::move(line), 0, today);
    }
    return result;
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace jubelio::cli
