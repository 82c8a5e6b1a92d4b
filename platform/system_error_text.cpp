// The system's wording for an error number, brought into Windows-1252.
#include "platform/system_error_text.h"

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
    // A translation the code page cannot hold (Greek, Russian, ...) gives way to the English
    // wording instead of being shown with letters changed.
    const QString translated = QString::fromLocal8Bit(localized);
    std::string text = IsCp1252Text(translated) ? FromQString(translated) : std::string(english);
    if (text.size() > kMaxTextLength) {
        text.resize(kMaxTextLength);
    }
    return text;
}

} // namespace jubelio::platform
