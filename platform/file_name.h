// File names at the boundary: inside the program a path is Windows-1252 text; the file system
// takes bytes in the locale's encoding (UTF-8 on every current Linux desktop).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jubelio::platform {

// The file-system bytes for a Windows-1252 path; every byte maps to exactly one character.
std::string ToFileName(std::string_view text);

// The Windows-1252 text of a file-system name, or nullopt when the name holds a character the
// code page cannot hold (or bytes that are not valid in the locale's encoding): such a name is
// refused rather than turned into another one.
std::optional<std::string> FromFileName(std::string_view name);

} // namespace jubelio::platform
