// The texts that report a register file that could not be read or written, and where the register
// went when the save on closing failed. 'N' gives Norwegian, every other code English.
#pragma once

#include <string>
#include <string_view>

namespace jubelio {

// Prefix, the path as the user gave it, an empty line, the system's text for the failure.
std::string ReadErrorMessage(char language, std::string_view path, std::string_view systemText);
std::string WriteErrorMessage(char language, std::string_view path, std::string_view systemText);

// Tells where the rescue file is and how to load it again.
std::string RescueNotice(char language, std::string_view rescuePath);

// The rescue file could not be written either: the changes are lost, and why.
std::string RescueFailedNotice(char language, std::string_view systemText);

} // namespace jubelio
