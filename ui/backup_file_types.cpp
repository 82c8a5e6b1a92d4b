// SPDX-License-Identifier: GPL-3.0-or-later
// File types of the program's file choosers and their warning about unusable names.
#include "ui/backup_file_types.h"

#include <utility>

namespace jubelio {

std::vector<platform::FileFilter> FileFiltersOf(TextId type, std::string pattern,
                                                Language language) {
    return {{std::string(Text(type, language)), std::move(pattern)},
            {std::string(Text(TextId::kAllFiles, language)), "*.*"}};
}

std::vector<platform::FileFilter> BackupFileFilters(Language language) {
    return FileFiltersOf(TextId::kJubelioFiles, "*.jub", language);
}

std::string UnusableFileNameMessage(Language language) {
    return std::string(Text(TextId::kUnusableFileName, language));
}

} // namespace jubelio
