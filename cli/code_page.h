// Program texts (Windows-1252) to UTF-8 for the terminal, files and the session bus, and UTF-8
// from contacts back to Windows-1252 where the code page can hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jubelio::cli {

std::string Utf8FromCp1252(std::string_view text);

// nullopt when the text is not valid UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> Cp1252FromUtf8(std::string_view text);

} // namespace jubelio::cli
