// SPDX-License-Identifier: GPL-3.0-or-later
// File names at the boundary between the program's UTF-8 texts and the file system, whose names
// Qt 6 takes to be UTF-8 on every Unix system.
#include "platform/file_name.h"

#include "core/utf8.h"

namespace jubelio::platform {

std::optional<std::string> FromFileName(std::string_view name) {
    if (!IsUtf8(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

} // namespace jubelio::platform
