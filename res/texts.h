// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in both languages, one row per text, reached by Text(id, language). Texts
// are UTF-8, as everywhere inside the program. A text composed around values (a path, a number, a
// name) holds numbered places %1, %2, ... that FormatText (res/text_format.h) fills. A row marked
// kOneLanguage reads the same in both languages on purpose. The words of the display line (ages,
// months, days, the congratulation) stay with the display-line rule in core/display_line.cpp,
// which depends on nothing. The command line's --help and error texts are English only and stay
// in cli/.
#pragma once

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
    kRescueFailed,
    kReplaceUnread,
    kReplaceChanged,
    kOriginalKept,
    kSaveAsUtf8Question,
    // After a failed write in place: where the file's old contents are.
    kOldContentsBack,
    kOldContentsCopied,
    kSettingNotStored,
    kCannotChangeDirectory,
    // The main window's messages.
    kSamePersonKept,
    kNoMoreItems,
    kImportFileMissing,
    // The About entry of the main window's system menu.
    kSystemMenuAbout,
    // The main window's menu.
    kMenuFile,
    kMenuHelp,
    kMenuSaveBackup,
    kMenuLoadBackup,
    kMenuLanguage,
    kMenuExit,
    kMenuHelpHelp,
    kMenuAbout,
    kMenuFind,
    kMenuFindNext,
    kMenuImportContacts,
    kMenuExportCalendar,
    // The Find dialog and what Find says; the text searched for follows kFindNothing.
    kFindCaption,
    kFindLabel,
    kFindNothing,
    kFindWrapped,
    // The window's contacts import and calendar export: their file choosers, and messages that a
    // path or a list of names follows.
    kImportChooserTitle,
    kVCardFiles,
    kNotVCardFile,
    kExportChooserTitle,
    kICalendarFiles,
    kExportSkipped,
    kLinkOfAnotherUser,
    // What a screen reader says for the main window's list and picture.
    kDisplayListName,
    kPictureDescription,
    // The main window's buttons, group box, radio buttons and check box.
    kButtonEdit,
    kButtonNew,
    kButtonDelete,
    kButtonSave,
    kButtonUndoAll,
    kButtonExit,
    kButtonHelp,
    kButtonImport,
    kSortGroup,
    kLabelAlphabetical,
    kLabelDate,
    kLabelAge,
    kLabelChronological,
    kReverse,
    // The checks of the person dialog's date fields and of the whole person on OK.
    kDayDigitsOnly,
    kDayRange,
    kMonthDigitsOnly,
    kMonthRange,
    kYearDigitsOnly,
    kNotLeapYear,
    kNotGregorianLeapYear,
    kNoSuchDay,
    kEmptyName,
    kHashInName,
    kHashInYear,
    // The person dialog: labels, captions, the full memo list and the help by what the dialog
    // holds.
    kPersonMemoListLabel,
    kPersonNameLabel,
    kPersonDayLabel,
    kPersonMonthLabel,
    kPersonYearLabel,
    kPersonMemoButton,
    kPersonNewCaption,
    kPersonEditCaption,
    kPersonMemoFull,
    kPersonHelpNoName,
    kPersonHelpNoMemo,
    kPersonHelpWithMemo,
    // The memo entry dialog; its help cites a name between the two parts.
    kMemoCaption,
    kMemoRemove,
    kMemoKeyLabel,
    kMemoCommentLabel,
    kMemoHashRefused,
    kMemoTooShort,
    kMemoHelpBeforeName,
    kMemoHelpAfterName,
    // The backup and restore dialogs; their Cancel buttons carry a colon.
    kBackupCancel,
    kLoadBackupPrompt,
    kLoadBackupAddToExisting,
    kLoadBackupChooserTitle,
    kLoadBackupHelpInsert,
    kLoadBackupHelpWhere,
    kLoadBackupHelpAddToExisting,
    kLoadBackupHelpSave,
    kSaveBackupCaption,
    kSaveBackupPrompt,
    kSaveBackupIncludeMemo,
    kSaveBackupChooserTitle,
    kSaveBackupHelp,
    // The help texts of the main window (the double-click sentence only when it lists people,
    // then a paragraph on each of the File menu's Find, import and export), the program help (the
    // feedback address follows) and the About text (around the author).
    kMainHelpIntro,
    kMainHelpDoubleClick,
    kMainHelpRest,
    kMainHelpFind,
    kMainHelpImport,
    kMainHelpExport,
    kProgramHelp,
    kAboutWhat,
    kAboutWrittenBy,
    kAboutFree,
    // The desktop notification of the reminder. The summary counts the birthdays ("3 birthdays
    // coming up"); a line per person says who turns how old when ("Ada turns 40 in 3 days (Friday
    // 17 December)", the date in the QLocale format of the row); the last line counts those left
    // out ("and 12 more").
    kReminderBirthdayComingUp,
    kReminderBirthdaysComingUp,
    kReminderBirthdayToday,
    kReminderBirthdaysToday,
    kReminderTurns,
    kReminderToday,
    kReminderTomorrow,
    kReminderInDays,
    kReminderDateFormat,
    kReminderMore,
    // The report of the contacts import of the command line, and why a contact was not added.
    kImportAdded,
    kImportAlreadyThere,
    kImportNotAdded,
    kRefusedNoName,
    kRefusedNoBirthday,
    kRefusedBadBirthday,
    kRefusedNameNotHeld,
    kRefusedNoEnd,
    kRefusedNameUnreadable,
    kRefusedControlCharacter,
    kImportLine,
    // After the line of a card in a folder of contacts, before its file's name.
    kImportLineInFile,
    // Before the import saves over a register file with lines the register does not keep.
    kImportKeptCopy,
    // The import added a name Windows-1252 cannot hold, so the register is UTF-8 from now on.
    kImportNowUtf8,
    // A paste or a drop into a field was refused: it holds a control character.
    kInputRefused,
    kCount
};

namespace texts {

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
     "Angre alt og gå tilbake til siste lagring?"},
    {TextId::kUndoAllHelp,
     "By pressing the OK button, all changes since last save, or since\nthe program was started , "
     "will be undone.",
     "Ved å trykke OK her vil alle endringer siden siste lagring,\neller siden programmet ble "
     "startet, slettes.\n"},
    {TextId::kLanguagePrompt, "Choose Language", "Velg språk"},
    {TextId::kLanguageNorwegian, "&Norwegian", "&Norsk"},
    // The Norwegian label has no access key.
    {TextId::kLanguageEnglish, "&English", "Engelsk"},
    {TextId::kDeleteQuestion, "Do you want to delete this record?", "Vil du fjerne denne posten?"},
    {TextId::kNameLabel, "Name:", "Navn:"},
    {TextId::kDateOfBirthLabel, "Date of birth:", "Fødselsdato:"},
    {TextId::kJubelioFiles, "Jubelio data files *.jub", "Jubelio data filer *.jub"},
    {TextId::kAllFiles, "All files *.*", "Alle filer *.*"},
    {TextId::kUnusableFileName,
     "This file name holds a character that the program cannot use. Please choose another name.",
     "Filnavnet har et tegn som programmet ikke kan bruke. Velg et annet navn."},
    {TextId::kCannotRead, "Error: Cannot read %1\n\n%2", "Feil: kunne ikke lese fra %1\n\n%2"},
    {TextId::kCannotWrite, "Error: Cannot write to %1\n\n%2",
     "Feil: kunne ikke skrive til %1\n\n%2"},
    {TextId::kRescueWritten,
     "The changes could not be saved to data.jub. So that nothing is lost, the whole register "
     "has been written to the file\n\n%1\n\nYou can load it again with File, Load Backup.",
     "Endringene kunne ikke lagres i data.jub. For at ingenting skal gå tapt, er hele registeret "
     "skrevet til filen\n\n%1\n\nDu kan hente det inn igjen med Fil, Last sikkerhetskopi."},
    {TextId::kRescueFailed,
     "The changes could not be saved to data.jub, nor to a rescue file. The latest changes are "
     "lost.\n\n%1",
     "Endringene kunne ikke lagres i data.jub, og heller ikke i en reservefil. De siste endringene "
     "er tapt.\n\n%1"},
    {TextId::kReplaceUnread,
     "data.jub could not be read when the program started. Saving now replaces the file with the "
     "register shown here.\n\nDo you want to replace data.jub?",
     "data.jub kunne ikke leses da programmet startet. Lagrer du nå, erstattes filen med "
     "registeret som vises her.\n\nVil du erstatte data.jub?"},
    {TextId::kReplaceChanged,
     "data.jub has been changed by another program since it was read or saved here. Saving now "
     "loses those changes.\n\nDo you want to replace data.jub?",
     "data.jub er endret av et annet program siden den ble lest eller lagret her. Lagrer du nå, "
     "går de endringene tapt.\n\nVil du erstatte data.jub?"},
    {TextId::kOriginalKept,
     "data.jub held lines this program does not keep. The file as it was has been copied "
     "to\n\n%1",
     "data.jub hadde linjer som dette programmet ikke tar vare på. Filen slik den var, er kopiert "
     "til\n\n%1"},
    {TextId::kSaveAsUtf8Question,
     "The register holds names with letters that the Windows-1252 code page of data.jub cannot "
     "hold. Do you want to save the register as UTF-8 from now on?\n\nOlder copies of Jubelio and "
     "other programs that read Windows-1252 will then show every letter outside A to Z wrongly, "
     "æ, ø and å included. No leaves the register unsaved.",
     "Registeret har navn med bokstaver som tegnsettet Windows-1252 i data.jub ikke kan holde. "
     "Vil du lagre registeret som UTF-8 fra nå av?\n\nEldre utgaver av Jubelio og andre "
     "programmer som leser Windows-1252, vil da vise alle bokstaver utenom A til Z feil, også æ, "
     "ø og å. Nei lar registeret være ulagret."},
    {TextId::kOldContentsBack, "The file holds its old contents again. A copy of them is in\n\n%1",
     "Filen har sitt gamle innhold igjen. En kopi av det ligger i\n\n%1"},
    {TextId::kOldContentsCopied, "The file may be incomplete. Its old contents are in\n\n%1",
     "Filen kan være ufullstendig. Det gamle innholdet ligger i\n\n%1"},
    {TextId::kSettingNotStored,
     "The register was saved, but the language setting could not be stored in %1\n\n%2",
     "Registeret ble lagret, men språkvalget kunne ikke lagres i %1\n\n%2"},
    // Said when going back to the folder the program works in fails after a chooser: a message
    // from the program's early days that was never translated.
    OneLanguage(TextId::kCannotChangeDirectory, "Could not change to directory"),
    {TextId::kSamePersonKept,
     "The change was not made: a person with the same name and date of birth is already in the "
     "list.\nThe person has been kept as before.",
     "Endringen ble ikke gjort: en person med samme navn og fødselsdato finnes allerede i "
     "listen.\nPersonen er beholdt slik den var."},
    {TextId::kNoMoreItems, "No more items in list", "Det er ingen flere elementer i listen"},
    // The hidden import is a developer's door; its message was only ever written in Norwegian.
    OneLanguage(TextId::kImportFileMissing, "kunne ikke åpne jubelio.txt"),
    // Added to the system menu once at start-up; relabelling by language never reaches it.
    OneLanguage(TextId::kSystemMenuAbout, "&About Jubelio..."),
    {TextId::kMenuFile, "&File", "&Fil"},
    {TextId::kMenuHelp, "Hel&p", "&Hjelp"},
    {TextId::kMenuSaveBackup, "&Save to backup", "&Ta sikkerhetskopi"},
    {TextId::kMenuLoadBackup, "&Load Backup", "&Last sikkerhetskopi"},
    {TextId::kMenuLanguage, "L&anguage", "S&pråk"},
    {TextId::kMenuExit, "E&xit", "&Slutt"},
    {TextId::kMenuHelpHelp, "&Help", "&Hjelp"},
    {TextId::kMenuAbout, "&About", "&Om Jubelio"},
    // In Norwegian S is Slutt's.
    {TextId::kMenuFind, "&Find…", "Sø&k…"},
    {TextId::kMenuFindNext, "Find &next", "Søk &videre"},
    {TextId::kMenuImportContacts, "&Import contacts (vCard)…", "&Importer kontakter (vCard)…"},
    {TextId::kMenuExportCalendar, "&Export calendar (iCalendar)…",
     "&Eksporter kalender (iCalendar)…"},
    {TextId::kFindCaption, "Find", "Søk"},
    {TextId::kFindLabel, "&Name contains:", "&Navnet inneholder:"},
    {TextId::kFindNothing, "No name in the list contains: %1",
     "Ingen navn i listen inneholder: %1"},
    {TextId::kFindWrapped, "The search passed the end of the list and went on from the top.",
     "Søket nådde slutten av listen og fortsatte fra toppen."},
    {TextId::kImportChooserTitle, "Import contacts (vCard)", "Importer kontakter (vCard)"},
    {TextId::kVCardFiles, "vCard files *.vcf", "vCard-filer *.vcf"},
    {TextId::kNotVCardFile, "This file is not a vCard file: %1", "Filen er ikke en vCard-fil: %1"},
    {TextId::kExportChooserTitle, "Export calendar (iCalendar)", "Eksporter kalender (iCalendar)"},
    {TextId::kICalendarFiles, "iCalendar files *.ics", "iCalendar-filer *.ics"},
    {TextId::kExportSkipped,
     "The calendar was written. These people have no date of birth it can use and are not in "
     "it:\n",
     "Kalenderen er skrevet. Disse personene har ingen fødselsdato den kan bruke, og er ikke med "
     "i den:\n"},
    {TextId::kLinkOfAnotherUser,
     "It is a symbolic link of another user, which is not followed, so that nobody can lead the "
     "export onto a file of theirs.",
     "Den er en symbolsk lenke som tilhører en annen bruker. Den følges ikke, så ingen kan lede "
     "eksporten over i en fil som er deres."},
    {TextId::kDisplayListName, "Birthdays", "Fødselsdager"},
    {TextId::kPictureDescription, "Birthday cake with one candle above a large red J",
     "Bursdagskake med ett lys over en stor rød J"},
    {TextId::kButtonEdit, "&Edit", "&Endre"},
    {TextId::kButtonNew, "&New", "&Ny"},
    // In Norwegian F opens the Fil menu.
    {TextId::kButtonDelete, "&Delete", "Fje&rn"},
    {TextId::kButtonSave, "&Save", "&Lagre"},
    {TextId::kButtonUndoAll, "&Undo all", "An&gre alt"},
    {TextId::kButtonExit, "E&xit", "&Slutt"},
    // In Norwegian H opens the Hjelp menu.
    {TextId::kButtonHelp, "&Help", "H&jelp"},
    {TextId::kButtonImport, "Load", "Last"},
    {TextId::kSortGroup, "Sort by", "Sortering"},
    {TextId::kLabelAlphabetical, "&Alphabet", "&Alfabetisk"},
    // In Norwegian D is Alder's.
    {TextId::kLabelDate, "Da&te", "Da&to"},
    {TextId::kLabelAge, "A&ge", "Al&der"},
    {TextId::kLabelChronological, "&Chronological", "&Kronologisk"},
    {TextId::kReverse, "&Reverse", "&Baklengs"},
    {TextId::kDayDigitsOnly, "Use only digits in the Day field",
     "Kun tall er tillatt i dato feltet"},
    {TextId::kDayRange, "Day number must be between 1 and 31", "Dato må være mellom 1 og 31"},
    {TextId::kMonthDigitsOnly, "Use only digits in the Month field",
     "Kun tall er tillatt i måned feltet"},
    {TextId::kMonthRange, "Month number must be between 1 and 12", "Måned må være mellom 1 og 12"},
    {TextId::kYearDigitsOnly, "Use only digits in the Date of Year field",
     "Kun tall er tillatt i Fødselsår feltet"},
    {TextId::kNotLeapYear, "%1 is not leap year.", "%1 er ikke skuddår."},
    {TextId::kNotGregorianLeapYear, "%1 is not leap year according to the Gregorian calendar,",
     "%1 er ikke skuddår etter Gregoriansk kalender"},
    {TextId::kNoSuchDay, "Error in date, \nit is not %1 days in month number %2",
     "Feil i dato,\ndet er ikke %1 dager i måned nummer %2"},
    {TextId::kEmptyName, "The Name field must contain a string",
     "Navnefeltet må inneholde en tekst"},
    {TextId::kHashInName, "The Name field cannot contain any hash ('#') characters",
     "Navnefeltet kan ikke inneholde skigard ('#') "},
    {TextId::kHashInYear, "The Year field cannot contain any hash ('#') characters",
     "Årsfeltet kan ikke inneholde skigard ('#') "},
    {TextId::kPersonMemoListLabel, "Memo List", "Minnebok"},
    {TextId::kPersonNameLabel, "Name", "Navn"},
    {TextId::kPersonDayLabel, "Day", "Dag"},
    {TextId::kPersonMonthLabel, "Month", "Måned"},
    {TextId::kPersonYearLabel, "Year", "År"},
    {TextId::kPersonMemoButton, "&Write in Memo List", "&Skriv i Minnebok"},
    {TextId::kPersonNewCaption, "Insert person", "Legg inn ny person"},
    {TextId::kPersonEditCaption, "Edit person", "Endre persondata"},
    {TextId::kPersonMemoFull,
     "There is no room for this element in the memo list.\n"
     "A person can hold at most %1 characters; beside the longest name and date this "
     "leaves the memo list %2 characters, counting one separator before each element. "
     "With this element it would hold %3 characters.\n"
     "Remove or shorten other elements first.",
     "Det er ikke plass til dette elementet i minneboken.\n"
     "En person kan ha høyst %1 tegn; ved siden av lengst mulig navn og dato gir det "
     "minneboken plass til %2 tegn, medregnet ett skilletegn foran hvert element. Med "
     "dette elementet ville den ha %3 tegn.\n"
     "Fjern eller forkort andre elementer først."},
    {TextId::kPersonHelpNoName,
     "Insert name and date of birth. Use two digits for day of\n"
     "the month field, two digits for the month field and four for the year field.\n"
     "Leave the year field empty when the year is not known.\n"
     "\nA 'memo list' may also be created for this person by clicking\n"
     "the 'Write in Memo List' button\n\n",
     "Skriv navn og fødselsdato.\n"
     "Bruk to siffer for dag i måneden og to for\n"
     "månedsnummeret og fire siffer for året.\n"
     "La årsfeltet stå tomt når året ikke er kjent.\n\n"
     "Det kan også føres en minnebok for hver person\n"
     "ved å klikke på 'Skriv i minnebok' knappen\n"},
    {TextId::kPersonHelpNoMemo,
     "Click the field you want to edit and insert new data\n"
     "The year field may be left empty when the year is not known.\n"
     "\nTo create a memo list for the person click the\n"
     "'Write in Memo List' button\n",
     "Klikk i feltet du vil endre og skriv inn nye data.\n\n"
     "Årsfeltet kan stå tomt når året ikke er kjent.\n\n"
     "For å skrive i minneboken, klikk på\n"
     "'Skriv i minnebok' knappen\n"},
    {TextId::kPersonHelpWithMemo,
     "Click the field you want to edit and insert new data\n"
     "The year field may be left empty when the year is not known.\n"
     "\nTo edit or remove an element of the memo list double-click\n"
     "the element\n"
     "\nTo add new elements to the memo list click the\n"
     "'Write in Memo List' button\n",
     "Klikk i feltet du vil endre og skriv inn nye data.\n\n"
     "Årsfeltet kan stå tomt når året ikke er kjent.\n\n"
     "For å endre minneboken, dobbeltklikk på den linjen\n"
     "du vil endre eller fjerne.\n\n"
     "For å skrive mer i minneboken, klikk på\n"
     "'Skriv i minnebok' knappen\n"},
    {TextId::kMemoCaption, "Insert data in memo list", "Legg inn data i minnebok"},
    {TextId::kMemoRemove, "&Delete", "&Fjern"},
    {TextId::kMemoKeyLabel, "Year:", "År:"},
    {TextId::kMemoCommentLabel, "Comment:", "Kommentar:"},
    {TextId::kMemoHashRefused, "The Memo list cannot contain any hash ('#') characters",
     "Minneboken kan ikke inneholde skigard ('#')"},
    {TextId::kMemoTooShort,
     "The memo list does not keep so short an element.\n"
     "The Year and Comment fields must together hold at least two characters.",
     "Minneboken tar ikke vare på et så kort element.\n"
     "Feltene År og Kommentar må til sammen ha minst to tegn."},
    {TextId::kMemoHelpBeforeName,
     "Insert date of the year and a short sentence for what you want to remember.\n"
     "The system puts that date and text into a list attached to each person's record.\n"
     "If you for example want to remember that you gave a vase in birthday present to\n",
     "Her kan du skrive inn for eksempel et årstall og en setning i minneboken.\n"
     "Setningen og årstallet havner i en liste for den valgte personen.\n"
     "Det er en slik liste for hver person.\n\n"
     "Vil du for eksempel huske at du ga en vase i bursdagsgave til\n"},
    {TextId::kMemoHelpAfterName,
     " in 1998, you write 1998 in the upper field\n"
     "and Vase in the lower field, and then press the OK button\n\n"
     "The upper field is actually a sort key for the list, and the use of a year is only a "
     "suggestion.\n"
     "You may use any single word or number as input in the upper field",
     " i 1998, skriver du 1998 i øverste felt\n"
     "og Vase i nederste felt og trykker på OK\n\n"
     "Det øverste feltet er en sorteringsnøkkel for listen, og et årstall er bare et forslag,\n"
     "du kan bruke hvilket ord du vil i dette feltet."},
    {TextId::kBackupCancel, "&Cancel:", "&Avbryt:"},
    {TextId::kLoadBackupPrompt,
     "Insert the backup diskette in the station and press OK\n\n\nDisk station:\n",
     "Sett inn en disketten med sikkerhetskpi og press OK\n\n\nDiskett stasjon:\n"},
    {TextId::kLoadBackupAddToExisting, "&Add to existing data", "&Legg til eksisterende data"},
    {TextId::kLoadBackupChooserTitle, "Load backup file", "Last sikkerhetskopi fra fil"},
    {TextId::kLoadBackupHelpInsert, "Insert backup diskette and press OK button\n\n",
     "Sett inn disketten med sikkerhetskopien i\n"
     "diskettstasjon A: og trykk OK.\n\n"},
    {TextId::kLoadBackupHelpWhere, "The data are located on a file named 'data.jub'\n\n",
     "Dataene ligger på en fil med navn 'data.jub'\n\n"},
    {TextId::kLoadBackupHelpAddToExisting,
     "If 'Add to existing data' is ticked, both the backup and the\n"
     "existing data are used. Otherwise all existing data are deleted\n"
     "before the backup is loaded.\n\n",
     "Er 'Legg til eksisterende data' krysset av, brukes både\n"
     "sikkerhetskopien og de eksisterende dataene. Ellers slettes\n"
     "alle eksisterende data før sikkerhetskopien lastes inn.\n\n"},
    {TextId::kLoadBackupHelpSave,
     "The data are not stored permanently until the Save button is pressed.\n",
     "Dataene lagres ikke permanent før du trykker på 'Lagre'.\n"},
    {TextId::kSaveBackupCaption, "Save to backup", "Ta sikkerhetskopi"},
    {TextId::kSaveBackupPrompt,
     "Insert diskette in the station and press OK\n\n\nBackup to file:\n",
     "Sett inn en diskett og press OK\n\n\nKopier til filen:\n"},
    {TextId::kSaveBackupIncludeMemo, "&Include memo list in backup",
     "&Inkluder minnebok i sikkerhetskopi"},
    // The backup's file chooser was only ever titled in English.
    OneLanguage(TextId::kSaveBackupChooserTitle, "Save to file"),
    {TextId::kSaveBackupHelp,
     "Insert an empty diskette in the disk station and press the 'OK' button.\n"
     "\n"
     "With the backup the data can be loaded again if something goes wrong with the "
     "computer's hard disk.\n"
     "\n"
     "The backup can also carry the data to another user of jubelio.\n"
     "\n"
     "When the backup is given to another user, you may well choose not to include the "
     "memo list",
     "Sett inn en tom diskett i diskettstasjon A: og trykk på 'OK'.\n"
     "\n"
     "Med sikkerhetskopien kan dataene lastes inn igjen\n"
     "hvis det skulle skje noe med maskinens harddisk.\n"
     "\n"
     "Kopien kan også gi dataene til en annen som bruker jubelio.\n"
     "\n"
     "Når kopien gis til en annen, kan det være lurt å ikke ta med minneboken"},
    {TextId::kMainHelpIntro,
     "Jubelio is a practical birthday register that helps you remember your friends' \n"
     "birthdays; it can also record memorable events or episodes for each person.\n\n",
     "Jubelio er et praktisk fødselsdagsregister som hjelper deg å holde rede på dine \n"
     "venners merkedager og andre hendelser og episoder du ikke vil glemme.\n"},
    {TextId::kMainHelpDoubleClick,
     "Change data for a person in the list by double-clicking the name. \n",
     "Endre dataene til en person ved å dobbeltklikke navnet.\n"},
    {TextId::kMainHelpRest,
     "Insert a new person by clicking the 'New' button and edit the pop-up \n"
     "dialog box; the program calculates the time to the next birthdays and the age of the "
     "individuals. \n",
     "Legg til en ny person ved å trykke \"Ny\" og fylle ut feltene i dialogvinduet som \n"
     "kommer opp; programmet regner ut tiden til neste fødselsdag og personens alder."},
    {TextId::kMainHelpFind,
     "\nFile, Find (Ctrl+F) selects the next person whose name holds the text you type, whatever "
     "its case and accents; F3 finds the next one, on from the top after the last. \n",
     "\n\nFil, Søk (Ctrl+F) velger neste person med et navn som inneholder teksten du skriver, "
     "uansett store og små bokstaver og aksenter; F3 finner den neste, og etter den siste går "
     "søket videre fra toppen."},
    {TextId::kMainHelpImport,
     "\nFile, Import contacts (vCard) adds the people of a vCard file who have a name and a "
     "birthday, with or without a year, unless they are in the list already, and lists the "
     "others; Save keeps them. \n",
     "\n\nFil, Importer kontakter (vCard) legger til personene i en vCard-fil som har navn og "
     "fødselsdag, med eller uten år, om de ikke alt står i listen, og viser de andre; Lagre tar "
     "vare på dem."},
    {TextId::kMainHelpExport,
     "\nFile, Export calendar (iCalendar) writes every birthday to a calendar file as a yearly "
     "event. \n",
     "\n\nFil, Eksporter kalender (iCalendar) skriver alle fødselsdagene til en kalenderfil som "
     "årlige hendelser."},
    {TextId::kProgramHelp,
     "Jubelio help\n\n"
     "This program is meant to help you remember your \n"
     "friends' birthdays; there is also a memo list attached to each person, which can for "
     "instance \n"
     "be used to remember gifts, episodes, deals or other events related to the person.\n\n"
     "Usage:\n"
     "The program can be used without a mouse by pressing ALT + the underlined character.\n"
     "The TAB key moves between buttons and edit fields.\n"
     "The outlined button can be chosen by the Enter key.\n"
     "The Save button saves the data to a file, which is loaded at the next start-up.\n"
     "I hope you find the meaning of the buttons and forms more or less obvious; \n"
     "I have placed help buttons wherever I thought they were needed.\n\n"
     "History:\n"
     "I first wrote this as a small DOS program for my own use.\n"
     "Since many people found it nice and practical, I decided to\n"
     "port it to a robust and user-friendly windowed program.\n\n"
     "If you have comments, find errors, or only want to say thank you for the freeware\n"
     "(I appreciate that), you can find me by e-mail: ",
     "Jubelio hjelp\n\n"
     "Med programmet får du både en oversikt over fødselsdager\n"
     "og en enkel minnebok som hører til hver person du legger inn.\n"
     "\nBruk:\n"
     "Programmet kan brukes uten mus ved å trykke ALT + den understrekede bokstaven.\n"
     "Du kan også flytte deg med Tab-tasten; den uthevede knappen kan velges\n"
     "med Return.\n"
     "Lagre-knappen lagrer dataene i en fil, som leses inn igjen ved neste oppstart.\n"
     "Ellers er programmet ment å forklare seg selv, med hjelpeknapper\n"
     "der det kan være tvil.\n\n"
     "Historie:\n"
     "Jeg skrev dette først som et lite DOS-program til eget bruk.\n"
     "Da flere syntes et slikt register var praktisk, tok jeg bryet med å\n"
     "oppgradere det til et robust og brukervennlig vindusprogram.\n"
     "\nHar du kommentarer, finner du feil, eller vil du bare si takk for gratisprogrammet\n"
     "(noe jeg setter pris på), kan jeg nås på e-post: "},
    {TextId::kAboutWhat, "Database for birthdays and memorable events\n",
     "Fødselsdagsregister og minnebok\n\n"},
    {TextId::kAboutWrittenBy, "Written by %1 in 2026.\n\n", "Skrevet av %1 i 2026.\n\n"},
    {TextId::kAboutFree, "Jubelio is free software. ", "Jubelio er fri programvare."},
    {TextId::kReminderBirthdayComingUp, "%1 birthday coming up", "%1 fødselsdag nærmer seg"},
    {TextId::kReminderBirthdaysComingUp, "%1 birthdays coming up", "%1 fødselsdager nærmer seg"},
    {TextId::kReminderBirthdayToday, "%1 birthday today", "%1 fødselsdag i dag"},
    {TextId::kReminderBirthdaysToday, "%1 birthdays today", "%1 fødselsdager i dag"},
    {TextId::kReminderTurns, " turns %1", " fyller %1"},
    {TextId::kReminderToday, " today", " i dag"},
    {TextId::kReminderTomorrow, " tomorrow", " i morgen"},
    {TextId::kReminderInDays, " in %1 days (%2)", " om %1 dager (%2)"},
    {TextId::kReminderDateFormat, "dddd d MMMM", "dddd d. MMMM"},
    {TextId::kReminderMore, "and %1 more", "og %1 til"},
    {TextId::kImportAdded, "Added: %1", "Lagt til: %1"},
    {TextId::kImportAlreadyThere, "Already there: %1", "Fantes fra før: %1"},
    {TextId::kImportNotAdded, "Not added:\n", "Ikke lagt til:\n"},
    {TextId::kRefusedNoName, "no name", "uten navn"},
    {TextId::kRefusedNoBirthday, "no birthday", "uten fødselsdag"},
    {TextId::kRefusedBadBirthday, "birthday not understood", "fødselsdagen kan ikke leses"},
    {TextId::kRefusedNameNotHeld, "the name has characters the register cannot hold",
     "navnet har tegn registeret ikke kan lagre"},
    {TextId::kRefusedNoEnd, "the card has no END:VCARD; the file may be cut off",
     "kortet har ingen END:VCARD; filen kan være avkortet"},
    {TextId::kRefusedNameUnreadable, "the name's character set or encoding is not understood",
     "navnets tegnsett eller koding er ukjent"},
    {TextId::kRefusedControlCharacter, "the name holds a control character, %1",
     "navnet har et kontrolltegn, %1"},
    {TextId::kImportLine, " (line %1)", " (linje %1)"},
    {TextId::kImportLineInFile, " (line %1 in %2)", " (linje %1 i %2)"},
    {TextId::kImportKeptCopy,
     "data.jub held lines the register does not keep; the file as it was is copied to: %1",
     "data.jub hadde linjer som registeret ikke tar vare på; filen slik den var, er kopiert til: "
     "%1"},
    {TextId::kImportNowUtf8,
     "data.jub is saved as UTF-8 from now on, for names that Windows-1252 cannot hold; older "
     "copies of Jubelio show letters outside A to Z wrongly.",
     "data.jub lagres som UTF-8 fra nå av, for navn som Windows-1252 ikke kan holde; eldre "
     "utgaver av Jubelio viser bokstaver utenom A til Z feil."},
    {TextId::kInputRefused,
     "The pasted text was not taken: it holds a control character (such as a tab) that a field "
     "cannot hold.",
     "Teksten som ble limt inn, ble ikke tatt med: den har et styretegn (for eksempel tabulator) "
     "som et felt ikke kan holde."},
}};

// Every row stands at its id.
consteval bool TableIsInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TableIsInOrder(), "the rows of the text table follow TextId");

// Two equal texts in a row meant for both languages are a translation forgotten; a text that is
// meant to read the same is marked kOneLanguage.
consteval bool EveryTextHasItsLanguages() {
    for (const Row& row : kTable) {
        if ((row.english == row.norwegian) != (row.languages == Languages::kOneLanguage)) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextHasItsLanguages(), "a text of the table lacks its second language");

} // namespace texts

constexpr std::string_view Text(TextId id, Language language) {
    const texts::Row& row = texts::kTable[static_cast<std::size_t>(id)];
    return language == Language::kNorwegian ? row.norwegian : row.english;
}

} // namespace jubelio
