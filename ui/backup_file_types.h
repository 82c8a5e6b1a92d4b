// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's file choosers share: the file types they offer, the backup's extension
// added to a name typed without one, and their warning about unusable names.
#pragma once

#include "core/language.h"
#include "platform/file_chooser.h"
#include "res/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

inline constexpr std::string_view kBackupExtension = "JUB";

// One type of file first (the type selected on opening), then every file.
std::vector<platform::FileFilter> FileFiltersOf(TextId type, std::string pattern,
                                                Language language);

// Jubelio data files first, then every file.
std::vector<platform::FileFilter> BackupFileFilters(Language language);

// The warning both choosers show when a chosen name holds a character the program can't keep.
std::string UnusableFileNameMessage(Language language);

} // namespace jubelio
