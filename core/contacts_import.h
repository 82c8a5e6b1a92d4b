// SPDX-License-Identifier: GPL-3.0-or-later
// Adding the contacts of a vCard file to the register: each one that has a name the register can
// hold and a birthday, with a year or without one, is placed by the register model as a load
// places it (the chronological rule), unless the same person is anywhere in the register already.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// A contact as a vCard file gives it.
struct VCardContact {
    // UTF-8; empty when the card has neither FN nor N. Line breaks and other control characters
    // stay as the card gives them (the import decides about them); a name not decoded holds
    // U+FFFD for each byte that is not UTF-8.
    std::string name;
    std::string birthday;    // the BDAY value as written; empty when there is none
    bool nameDecoded = true; // false when the name's character set or encoding is not understood
    int line = 0;            // the line of the card's BEGIN:VCARD, from 1; 0 when not from a file
    bool ended = true;       // false when the file ends before the card's END:VCARD
    // The year that BDAY's X-APPLE-OMIT-YEAR parameter names (1604 when it names none): a
    // birthday in that year has no year. None without the parameter.
    std::optional<int> omittedYear = std::nullopt;
    std::string file{}; // the name of the card's file in a folder of contacts; else empty
};

struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool hasYear = false;
};

// 1962-03-07, 19620307, either with a time part after 'T', and --0307 or --03-07 without a
// year; nullopt for anything else or a day that does not exist. A date in `omittedYear` has no
// year (Apple's placeholder for one, 1604 as a rule), so its 29 February exists.
std::optional<BirthDate> ParseBirthDate(std::string_view value,
                                        std::optional<int> omittedYear = std::nullopt);

// The year Apple's X-APPLE-OMIT-YEAR parameter names from its value as written (quotes allowed);
// 1604, the year Apple's address books write, when the value names no year.
int OmittedYearOf(std::string_view parameterValue);

enum class RefusalReason {
    NoName,
    NoBirthday,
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
    std::string file{};     // the card's file in a folder of contacts; empty for a single file
};

struct ImportResult {
    int added = 0;
    int alreadyThere = 0;
    std::vector<Refusal> refused;
};

// The same-person test looks at the whole register and at the contacts added before, through a
// hash of name and date numbers, in time linear in the sizes of both. The new people then go
// into the model as one load that appends (RegisterModel::Load, kAppend), each where the
// chronological rule in the model's direction places it; their lines are for the model's day
// and language.
ImportResult ImportContacts(RegisterModel& model, const std::vector<VCardContact>& contacts);

} // namespace jubelio
