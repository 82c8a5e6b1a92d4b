// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own wording for an error number, for the program's file error messages.
#pragma once

#include <string>

namespace jubelio::platform {

// The system's text for errorNumber (an errno value) in UTF-8, at most 199 characters; empty when
// the system has no text for the number. The text is in the user's language when the system has
// it translated, in English otherwise.
std::string GetSystemErrorText(int errorNumber);

} // namespace jubelio::platform
