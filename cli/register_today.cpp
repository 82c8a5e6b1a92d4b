// Reading data.jub as the window does, through the register model.
#include "cli/register_today.h"

#include "core/register_model.h"

#include <cerrno>
#include <ctime>

namespace jubelio::cli {

RegisterToday ReadRegisterForToday(Date today, Language language) {
    RegisterToday result;
    RegisterModel model(today, language);
    const int error = result.session.Load(model);
    if (error != 0) {
        result.error = error == ENOENT ? 0 : error;
        return result;
    }
    result.lists = model.Lists();
    return result;
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace jubelio::cli
