// File types of the backup and restore choosers.
#include "ui/backup_file_types.h"

namespace jubelio {

std::vector<platform::FileFilter> BackupFileFilters(char language) {
    if (language == 'N') {
        return {{"Jubelio data filer *.jub", "*.jub"}, {"Alle filer *.*", "*.*"}};
    }
    return {{"Jubelio data files *.jub", "*.jub"}, {"All files *.*", "*.*"}};
}

} // namespace jubelio
