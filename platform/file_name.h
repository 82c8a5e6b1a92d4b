// SPDX-License-Identifier: GPL-3.0-or-later
// File names at the boundary: inside the program a path is UTF-8 text; the file system takes
// bytes, UTF-8 on every current Linux desktop (and for Qt 6 on every Unix system).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jubelio::platform {

// The text of a file-system name, or nullopt when its bytes are not UTF-8: such a name is refused
// rather than turned into another one. The name is not normalized, so that it still names the
// same file.
std::optional<std::string> FromFileName(std::string_view name);

} // namespace jubelio::platform
