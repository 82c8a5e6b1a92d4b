// SPDX-License-Identifier: GPL-3.0-or-later
// The system's wording for an error number, in the program's UTF-8.
#include "platform/system_error_text.h"

#include "core/utf8.h"
#include "platform/qt_text.h"

#include <array>
#include <cstring>

namespace jubelio::platform {

namespace {

constexpr std::size_t kMaxTextLength = 199;

} // namespace

std::string GetSystemErrorText(int errorNumber) {
    // The untranslated description is null exactly when the system knows no such error; the
    // translated text would then be a placeholder ("Unknown error N"), not a description.
    const char* english = strerrordesc_np(errorNumber);
    if (english == nullptr) {
        return {};
    }
    std::array<char, 512> buffer{};
    const char* localized = strerror_r(errorNumber, buffer.data(), buffer.size());
    const std::string text = FromQString(QString::fromLocal8Bit(localized));
    return std::string(FirstCharacters(text, kMaxTextLength));
}

} // namespace jubelio::platform
