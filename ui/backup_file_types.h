// What the backup and restore file choosers share: the file types they offer and the extension
// they add to a name typed without one.
#pragma once

#include "platform/file_chooser.h"

#include <string_view>
#include <vector>

namespace jubelio {

inline constexpr std::string_view kBackupExtension = "JUB";

// Jubelio data files first (the type selected on opening), then every file.
std::vector<platform::FileFilter> BackupFileFilters(char language);

} // namespace jubelio
