// Adding the contacts of a vCard file to the register: each one that has a name the register can
// hold and a birthday with a year is placed where the chronological rule (New in that order)
// places it, unless the same person is anywhere in the register already.
#pragma once

#include "cli/vcard_reader.h"
#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"

#include <string>
#include <vector>

namespace jubelio::cli {

enum class RefusalReason {
    NoName,
    NoBirthday,
    NoBirthYear,
    BadBirthday,
    NameNotHeld,
    NoEnd,            // the card never ended: the file may be cut off
    NameUnreadable,   // its character set or encoding is not understood
    ControlCharacter, // the name holds a control character other than a line break
};

struct Refusal {
    std::string name; // UTF-8, as the card gives it
    RefusalReason reason;
    int line = 0;           // the card's first line in its file; 0 when not known
    char32_t character = 0; // for ControlCharacter: the first one
};

struct ImportResult {
    int added = 0;
    int alreadyThere = 0;
    std::vector<Refusal> refused;
};

// The same-person test looks at the whole register and at the contacts added before, through a
// hash of name and date numbers; the whole import takes time linear in the sizes of both. The
// new people stand where inserting them one by one by the chronological rule, forwards, would
// put them.
ImportResult ImportContacts(RegisterLists& lists, const std::vector<VCardContact>& contacts,
                            Date today, Language language);

// The report: the counts, then one line per contact not added, with its line in the file and its
// reason, in UTF-8 without control characters.
std::string ImportReport(const ImportResult& result, Language language);

} // namespace jubelio::cli
