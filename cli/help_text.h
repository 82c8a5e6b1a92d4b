// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --help: usage, every option, where files live, examples.
#pragma once

#include <string_view>

namespace jubelio::cli {

extern const std::string_view kHelpText;

} // namespace jubelio::cli
