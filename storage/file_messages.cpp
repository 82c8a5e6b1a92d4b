// Message texts about register files, in both languages.
#include "storage/file_messages.h"

#include "core/cp1252.h"

namespace jubelio {

using namespace jubelio::literals;

namespace {

// Gives the prefix, then the path, then an empty line, then the system's text. For example, the
// prefix "Error: Cannot read ", the path "a.jub" and the text "No such file" give "Error: Cannot
// read a.jub\n\nNo such file". No separator is added between the prefix and the path, so each
// prefix ends in its own blank.
std::string Compose(std::string_view prefix, std::string_view path, std::string_view systemText) {
    std::string text(prefix);
    text += path;
    text += "\n\n";
    text += systemText;
    return text;
}

} // namespace

// Only the code 'N' chooses the Norwegian prefix; any other code, NUL included, gets the English
// one.
std::string ReadErrorMessage(char language, std::string_view path, std::string_view systemText) {
    return Compose(language == 'N' ? "Feil: kunne ikke lese fra " : "Error: Cannot read ", path,
                   systemText);
}

// Follows the same language rule as ReadErrorMessage; only the prefix differs.
std::string WriteErrorMessage(char language, std::string_view path, std::string_view systemText) {
    return Compose(language == 'N' ? "Feil: kunne ikke skrive til " : "Error: Cannot write to ",
                   path, systemText);
}

// Both fixed openings end in an empty line, so that the rescue path stands on a line of its own.
std::string RescueNotice(char language, std::string_view rescuePath) {
    std::string text(language == 'N' ? "Endringene kunne ikke lagres i data.jub. For at ingenting "
                                       "skal gå tapt, er hele registeret skrevet til filen\n\n"_cp
                                     : "The changes could not be saved to data.jub. So that "
                                       "nothing is lost, the whole register has been written to "
                                       "the file\n\n"_cp);
    // The path goes in unchanged between the opening and the closing text, which starts with an
    // empty line and names the menu entry that loads the file again.
    text += rescuePath;
    text += language == 'N' ? "\n\nDu kan hente det inn igjen med Fil, Last sikkerhetskopi."_cp
                            : "\n\nYou can load it again with File, Load Backup."_cp;
    return text;
}

// The system's text follows the empty line that ends the fixed opening, as in the error messages.
std::string RescueFailedNotice(char language, std::string_view systemText) {
    std::string text(language == 'N' ? "Endringene kunne ikke lagres i data.jub, og heller ikke i "
                                       "en reservefil. De siste endringene er tapt.\n\n"_cp
                                     : "The changes could not be saved to data.jub, nor to a "
                                       "rescue file. The latest changes are lost.\n\n"_cp);
    text += systemText;
    return text;
}

// The text is fixed, with the question last after an empty line; nothing is inserted into it.
std::string ReplaceUnreadQuestion(char language) {
    return std::string(language == 'N'
                           ? "data.jub kunne ikke leses da programmet startet. Lagrer du nå, "
                             "erstattes filen med registeret som vises her.\n\nVil du erstatte "
                             "data.jub?"_cp
                           : "data.jub could not be read when the program started. Saving now "
                             "replaces the file with the register shown here.\n\nDo you want "
                             "to replace data.jub?");
}

// The text is fixed, like ReplaceUnreadQuestion; only 'N' selects Norwegian.
std::string ReplaceChangedQuestion(char language) {
    return std::string(language == 'N'
                           ? "data.jub er endret av et annet program siden den ble lest eller "
                             "lagret her. Lagrer du nå, går de endringene tapt.\n\nVil du "
                             "erstatte data.jub?"_cp
                           : "data.jub has been changed by another program since it was read or "
                             "saved here. Saving now loses those changes.\n\nDo you want to "
                             "replace data.jub?");
}

// The path closes the text after an empty line, with nothing after it.
std::string OriginalKeptNotice(char language, std::string_view rescuePath) {
    std::string text(language == 'N'
                         ? "data.jub hadde linjer som dette programmet ikke tar vare på. Filen "
                           "slik den var, er kopiert til\n\n"_cp
                         : "data.jub held lines this program does not keep. The file as it was "
                           "has been copied to\n\n");
    text += rescuePath;
    return text;
}

} // namespace jubelio
