// Reading data.jub as the window does, through the register model.
#include "cli/register_today.h"

#include "core/register_model.h"
#include "storage/register_read.h"

#include <cerrno>
#include <ctime>

namespace jubelio::cli {

RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language) {
    RegisterToday result;
    RegisterModel model(today, language);
    const RegisterFileRead read = ReadRegisterInto(path, model, RegisterModel::LoadMode::kReplace);
    if (!read.opened) {
        result.error = read.error == ENOENT ? 0 : read.error;
        return result;
    }
    result.lists = model.Lists();
    result.state = read.state;
    result.linesLeftOut = read.linesLeftOut;
    return result;
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace jubelio::cli
