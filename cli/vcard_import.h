// Adding the contacts of a vCard file to the register: each one that has a name the register can
// hold and a birthday with a year goes through the insertion rules as New would add it.
#pragma once

#include "cli/vcard_reader.h"
#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"

#include <string>
#include <vector>

namespace jubelio::cli {

enum class RefusalReason { NoName, NoBirthday, NoBirthYear, BadBirthday, NameNotHeld };

struct Refusal {
    std::string name; // UTF-8, as the card gives it
    RefusalReason reason;
};

struct ImportResult {
    int added = 0;
    int alreadyThere = 0;
    std::vector<Refusal> refused;
};

ImportResult ImportContacts(RegisterLists& lists, const std::vector<VCardContact>& contacts,
                            Date today, Language language);

// The report: the counts, then one line per contact not added, with its reason, in UTF-8.
std::string ImportReport(const ImportResult& result, Language language);

} // namespace jubelio::cli
