// File types of the backup and restore choosers.
#include "ui/backup_file_types.h"

#include "core/cp1252.h"

namespace jubelio {

std::vector<platform::FileFilter> BackupFileFilters(char language) {
    if (language == 'N') {
        return {{"Jubelio data filer *.jub", "*.jub"}, {"Alle filer *.*", "*.*"}};
    }
    return {{"Jubelio data files *.jub", "*.jub"}, {"All files *.*", "*.*"}};
}

std::string UnusableFileNameMessage(char language) {
    using namespace literals;
    if (language == 'N') {
        return std::string(
            "Filnavnet har et tegn som programmet ikke kan bruke. Velg et annet navn."_cp);
    }
    return "This file name holds a character that the program cannot use. Please choose another "
           "name.";
}

} // namespace jubelio
