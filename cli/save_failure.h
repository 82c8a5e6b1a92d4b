// SPDX-License-Identifier: GPL-3.0-or-later
// The one line the command line prints when a file cannot be saved: the system's reason and,
// after a failed in-place write, whether the file holds its old bytes again and where the copy
// of them is.
#pragma once

#include "storage/register_file.h"

#include <string>

namespace jubelio::cli {

// The text after "jubelio: " for a failed save of `file` (as the user named it).
std::string SaveFailureText(const std::string& file, const SaveResult& result);

} // namespace jubelio::cli
