// The program's texts in both languages, one row per text, reached by Text(id, language). Texts
// are Windows-1252, as everywhere inside the program. A row marked kOneLanguage reads the same in
// both languages on purpose. The words of the display line (ages, months, days, the
// congratulation) stay with the display-line rule in core/display_line.cpp, which depends on
// nothing; texts composed around a path or a number keep their fixed parts here.
#pragma once

#include "core/cp1252.h"
#include "core/language.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace jubelio {

enum class TextId {
    // The caption of help texts and of messages about the register as a whole.
    kCaption,
    // Buttons and labels shared by several dialogs.
    kYes,
    kNo,
    kCancel,
    kHelp,
    // The quit question.
    kQuitQuestion,
    // The undo-all question and its help.
    kUndoAllQuestion,
    kUndoAllHelp,
    // The language dialog; its prompt and labels stay in the language it opened in.
    kLanguagePrompt,
    kLanguageNorwegian,
    kLanguageEnglish,
    // The delete confirmation.
    kDeleteQuestion,
    kNameLabel,
    kDateOfBirthLabel,
    // The file choosers of backup and restore.
    kJubelioFiles,
    kAllFiles,
    kUnusableFileName,
    // Messages about register files; the path or the system's text follows the prefix.
    kCannotRead,
    kCannotWrite,
    kRescueWritten,
    kRescueLoadAgain,
    kRescueFailed,
    kReplaceUnread,
    kReplaceChanged,
    kOriginalKept,
    kCannotChangeDirectory,
    // The main window's messages.
    kSamePersonKept,
    kNoMoreItems,
    kImportFileMissing,
    // The main window's menu.
    kMenuFile,
    kMenuHelp,
    kMenuSaveBackup,
    kMenuLoadBackup,
    kMenuLanguage,
    kMenuExit,
    kMenuHelpHelp,
    kMenuAbout,
    // The main window's buttons, group box, radio buttons and check box.
    kButtonEdit,
    kButtonNew,
    kButtonDelete,
    kButtonSave,
    kButtonUndoAll,
    kButtonExit,
    kButtonImport,
    kSortGroup,
    kLabelAlphabetical,
    kLabelDate,
    kLabelAge,
    kLabelChronological,
    kReverse,
    // The title of the desktop notification of the command line.
    kNotificationTitle,
    // The report of the contacts import of the command line, and why a contact was not added.
    kImportAdded,
    kImportAlreadyThere,
    kImportNotAdded,
    kRefusedNoName,
    kRefusedNoBirthday,
    kRefusedNoBirthYear,
    kRefusedBadBirthday,
    kRefusedNameNotHeld,
    kCount
};

namespace texts {

using namespace jubelio::literals;

enum class Languages { kBoth, kOneLanguage };

struct Row {
    TextId id;
    std::string_view english;
    std::string_view norwegian;
    Languages languages = Languages::kBoth;
};

constexpr Row OneLanguage(TextId id, std::string_view text) {
    return {id, text, text, Languages::kOneLanguage};
}

inline constexpr std::array<Row, static_cast<std::size_t>(TextId::kCount)> kTable = {{
    OneLanguage(TextId::kCaption, "Jubelio"),
    {TextId::kYes, "&Yes", "&Ja"},
    {TextId::kNo, "&No", "&Nei"},
    {TextId::kCancel, "&Cancel", "&Avbryt"},
    {TextId::kHelp, "&Help", "&Hjelp"},
    {TextId::kQuitQuestion, "Dou you really want to quit?\n\n", "Vil du virkelig slutte?\n\n"},
    {TextId::kUndoAllQuestion, "Undo everything since last save?",
     "Angre alt og gå tilbake til siste lagring?"_cp},
    {TextId::kUndoAllHelp,
     "By pressing the OK button, all changes since last save, or since\nthe program was started , "
     "will be undone.",
     "Ved å trykke OK her vil alle endringer siden siste lagring,\neller siden programmet ble "
     "startet, slettes.\n"_cp},
    {TextId::kLanguagePrompt, "Choose Language", "Velg språk"_cp},
    {TextId::kLanguageNorwegian, "&Norwegian", "&Norsk"},
    // The Norwegian label has no access key.
    {TextId::kLanguageEnglish, "&English", "Engelsk"},
    {TextId::kDeleteQuestion, "Do you want to delete this record?", "Vil du fjerne denne posten?"},
    {TextId::kNameLabel, "Name:", "Navn:"},
    {TextId::kDateOfBirthLabel, "Date of birth:", "Fødselsdato:"_cp},
    {TextId::kJubelioFiles, "Jubelio data files *.jub", "Jubelio data filer *.jub"},
    {TextId::kAllFiles, "All files *.*", "Alle filer *.*"},
    {TextId::kUnusableFileName,
     "This file name holds a character that the program cannot use. Please choose another name.",
     "Filnavnet har et tegn som programmet ikke kan bruke. Velg et annet navn."_cp},
    {TextId::kCannotRead, "Error: Cannot read ", "Feil: kunne ikke lese fra "},
    {TextId::kCannotWrite, "Error: Cannot write to ", "Feil: kunne ikke skrive til "},
    {TextId::kRescueWritten,
     "The changes could not be saved to data.jub. So that nothing is lost, the whole register "
     "has been written to the file\n\n",
     "Endringene kunne ikke lagres i data.jub. For at ingenting skal gå tapt, er hele registeret "
     "skrevet til filen\n\n"_cp},
    {TextId::kRescueLoadAgain, "\n\nYou can load it again with File, Load Backup.",
     "\n\nDu kan hente det inn igjen med Fil, Last sikkerhetskopi."},
    {TextId::kRescueFailed,
     "The changes could not be saved to data.jub, nor to a rescue file. The latest changes are "
     "lost.\n\n",
     "Endringene kunne ikke lagres i data.jub, og heller ikke i en reservefil. De siste endringene "
     "er tapt.\n\n"},
    {TextId::kReplaceUnread,
     "data.jub could not be read when the program started. Saving now replaces the file with the "
     "register shown here.\n\nDo you want to replace data.jub?",
     "data.jub kunne ikke leses da programmet startet. Lagrer du nå, erstattes filen med "
     "registeret som vises her.\n\nVil du erstatte data.jub?"_cp},
    {TextId::kReplaceChanged,
     "data.jub has been changed by another program since it was read or saved here. Saving now "
     "loses those changes.\n\nDo you want to replace data.jub?",
     "data.jub er endret av et annet program siden den ble lest eller lagret her. Lagrer du nå, "
     "går de endringene tapt.\n\nVil du erstatte data.jub?"_cp},
    {TextId::kOriginalKept,
     "data.jub held lines this program does not keep. The file as it was has been copied to\n\n",
     "data.jub hadde linjer som dette programmet ikke tar vare på. Filen slik den var, er kopiert "
     "til\n\n"_cp},
    // Said when going back to the folder the program works in fails after a chooser: a message
    // from the program's early days that was never translated.
    OneLanguage(TextId::kCannotChangeDirectory, "Could not change to directory"),
    {TextId::kSamePersonKept,
     "The change was not made: a person with the same name and date of birth is already in the "
     "list.\nThe person has been kept as before.",
     "Endringen ble ikke gjort: en person med samme navn og fødselsdato finnes allerede i "
     "listen.\nPersonen er beholdt slik den var."_cp},
    {TextId::kNoMoreItems, "No more items in list", "Det er ingen flere elementer i listen"},
    // The hidden import is a developer's door; its message was only ever written in Norwegian.
    OneLanguage(TextId::kImportFileMissing, "kunne ikke åpne jubelio.txt"_cp),
    {TextId::kMenuFile, "&File", "&Fil"},
    {TextId::kMenuHelp, "Hel&p", "&Hjelp"},
    {TextId::kMenuSaveBackup, "&Save to backup", "&Ta sikkerhetskopi"},
    {TextId::kMenuLoadBackup, "&Load Backup", "&Last sikkerhetskopi"},
    {TextId::kMenuLanguage, "L&anguage", "S&pråk"_cp},
    {TextId::kMenuExit, "E&xit", "&Slutt"},
    {TextId::kMenuHelpHelp, "&Help", "&Hjelp"},
    {TextId::kMenuAbout, "&About", "&Om Jubelio"},
    {TextId::kButtonEdit, "&Edit", "&Endre"},
    {TextId::kButtonNew, "&New", "&Ny"},
    {TextId::kButtonDelete, "&Delete", "&Fjern"},
    {TextId::kButtonSave, "&Save", "&Lagre"},
    {TextId::kButtonUndoAll, "&Undo all", "An&gre alt"},
    {TextId::kButtonExit, "E&xit", "&Slutt"},
    {TextId::kButtonImport, "Load", "Last"},
    {TextId::kSortGroup, "Sort by", "Sortering"},
    {TextId::kLabelAlphabetical, "&Alphabet", "&Alfabetisk"},
    {TextId::kLabelDate, "Da&te", "&Dato"},
    {TextId::kLabelAge, "A&ge", "Al&der"},
    {TextId::kLabelChronological, "&Chronological", "&Kronologisk"},
    {TextId::kReverse, "&Reverse", "&Baklengs"},
    {TextId::kNotificationTitle, "Birthdays", "Fødselsdager"_cp},
    {TextId::kImportAdded, "Added: ", "Lagt til: "},
    {TextId::kImportAlreadyThere, "Already there: ", "Fantes fra før: "_cp},
    {TextId::kImportNotAdded, "Not added:\n", "Ikke lagt til:\n"},
    {TextId::kRefusedNoName, "no name", "uten navn"},
    {TextId::kRefusedNoBirthday, "no birthday", "uten fødselsdag"_cp},
    {TextId::kRefusedNoBirthYear, "birthday without a year", "fødselsdag uten år"_cp},
    {TextId::kRefusedBadBirthday, "birthday not understood", "fødselsdagen kan ikke leses"_cp},
    {TextId::kRefusedNameNotHeld, "the name has characters the register cannot hold",
     "navnet har tegn registeret ikke kan lagre"},
}};

// Every row stands at its id, and a one-language row has one text.
consteval bool TableIsInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].id) != i) {
            return false;
        }
        if (kTable[i].languages == Languages::kOneLanguage &&
            kTable[i].english != kTable[i].norwegian) {
            return false;
        }
    }
    return true;
}
static_assert(TableIsInOrder(), "the rows of the text table follow TextId");

} // namespace texts

constexpr std::string_view Text(TextId id, Language language) {
    const texts::Row& row = texts::kTable[static_cast<std::size_t>(id)];
    return language == Language::kNorwegian ? row.norwegian : row.english;
}

} // namespace jubelio
