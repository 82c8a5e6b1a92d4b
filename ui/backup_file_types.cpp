// SPDX-License-Identifier: GPL-3.0-or-later
// File types of the backup and restore choosers.
#include "ui/backup_file_types.h"

#include "res/texts.h"

namespace jubelio {

std::vector<platform::FileFilter> BackupFileFilters(Language language) {
    return {{std::string(Text(TextId::kJubelioFiles, language)), "*.jub"},
            {std::string(Text(TextId::kAllFiles, language)), "*.*"}};
}

std::string UnusableFileNameMessage(Language language) {
    return std::string(Text(TextId::kUnusableFileName, language));
}

} // namespace jubelio
