// SPDX-License-Identifier: GPL-3.0-or-later
// What the backup and restore file choosers share: the file types they offer, the extension
// they add to a name typed without one, and their warning about unusable names.
#pragma once

#include "core/language.h"
#include "platform/file_chooser.h"

#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

inline constexpr std::string_view kBackupExtension = "JUB";

// Jubelio data files first (the type selected on opening), then every file.
std::vector<platform::FileFilter> BackupFileFilters(Language language);

// The warning both choosers show when a chosen name holds a character the program can't keep.
std::string UnusableFileNameMessage(Language language);

} // namespace jubelio
