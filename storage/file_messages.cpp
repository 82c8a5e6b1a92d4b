// Message texts about register files, in both languages.
#include "storage/file_messages.h"

#include "core/cp1252.h"

namespace jubelio {

using namespace jubelio::literals;

namespace {

std::string Compose(std::string_view prefix, std::string_view path, std::string_view systemText) {
    std::string text(prefix);
    text += path;
    text += "\n\n";
    text += systemText;
    return text;
}

} // namespace

std::string ReadErrorMessage(char language, std::string_view path, std::string_view systemText) {
    return Compose(language == 'N' ? "Feil: kunne ikke lese fra " : "Error: Cannot read ", path,
                   systemText);
}

std::string WriteErrorMessage(char language, std::string_view path, std::string_view systemText) {
    return Compose(language == 'N' ? "Feil: kunne ikke skrive til " : "Error: Cannot write to ",
                   path, systemText);
}

std::string RescueNotice(char language, std::string_view rescuePath) {
    std::string text(language == 'N' ? "Endringene kunne ikke lagres i data.jub. For at ingenting "
                                       "skal gå tapt, er hele registeret skrevet til filen\n\n"_cp
                                     : "The changes could not be saved to data.jub. So that "
                                       "nothing is lost, the whole register has been written to "
                                       "the file\n\n"_cp);
    text += rescuePath;
    text += language == 'N' ? "\n\nDu kan hente det inn igjen med Fil, Last sikkerhetskopi."_cp
                            : "\n\nYou can load it again with File, Load Backup."_cp;
    return text;
}

std::string RescueFailedNotice(char language, std::string_view systemText) {
    std::string text(language == 'N' ? "Endringene kunne ikke lagres i data.jub, og heller ikke i "
                                       "en reservefil. De siste endringene er tapt.\n\n"_cp
                                     : "The changes could not be saved to data.jub, nor to a "
                                       "rescue file. The latest changes are lost.\n\n"_cp);
    text += systemText;
    return text;
}

} // namespace jubelio
