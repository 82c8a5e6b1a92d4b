// A new person's record is composed as the New command composes it, with an empty memo list.
#include "cli/vcard_import.h"

#include "cli/code_page.h"
#include "core/cp1252.h"
#include "core/display_line.h"
#include "core/display_order.h"
#include "core/record.h"

namespace jubelio::cli {

using namespace literals;

namespace {

// Program texts are Windows-1252, like every other text of the program.
std::string_view ReasonText(RefusalReason reason, char language) {
    const bool norwegian = language == 'N';
    switch (reason) {
    case RefusalReason::NoName:
        return norwegian ? "uten navn"_cp : "no name";
    case RefusalReason::NoBirthday:
        return norwegian ? "uten fødselsdag"_cp : "no birthday";
    case RefusalReason::NoBirthYear:
        return norwegian ? "fødselsdag uten år"_cp : "birthday without a year";
    case RefusalReason::BadBirthday:
        return norwegian ? "fødselsdagen kan ikke leses"_cp : "birthday not understood";
    case RefusalReason::NameNotHeld:
        break;
    }
    return norwegian ? "navnet har tegn registeret ikke kan lagre"_cp
                     : "the name has characters the register cannot hold";
}

std::optional<RefusalReason> Check(const VCardContact& contact, std::string& name,
                                   BirthDate& birth) {
    if (contact.name.empty()) {
        return RefusalReason::NoName;
    }
    const auto converted = Cp1252FromUtf8(contact.name);
    // '#' separates the parts of a record, so no name may hold one.
    if (!contact.nameDecoded || !converted || converted->find('#') != std::string::npos) {
        return RefusalReason::NameNotHeld;
    }
    if (contact.birthday.empty()) {
        return RefusalReason::NoBirthday;
    }
    const auto parsed = ParseBirthDate(contact.birthday);
    if (!parsed) {
        return RefusalReason::BadBirthday;
    }
    if (!parsed->hasYear) {
        return RefusalReason::NoBirthYear;
    }
    name = *converted;
    if (name.size() > kMaxNameLength) {
        name.resize(kMaxNameLength);
    }
    birth = *parsed;
    return std::nullopt;
}

} // namespace

ImportResult ImportContacts(RegisterLists& lists, const std::vector<VCardContact>& contacts,
                            Date today, char language) {
    ImportResult result;
    for (const VCardContact& contact : contacts) {
        std::string name;
        BirthDate birth;
        if (const auto reason = Check(contact, name, birth)) {
            result.refused.push_back({contact.name, *reason});
            continue;
        }
        std::string record =
            ComposeRecord(name, std::to_string(birth.day), std::to_string(birth.month),
                          std::to_string(birth.year), "");
        std::string line = MakeDisplayLine(record, today, language);
        const std::size_t before = lists.Count();
        InsertChronological(lists, std::move(record), std::move(line), 0, today);
        if (lists.Count() > before) {
            ++result.added;
        } else {
            ++result.alreadyThere;
        }
    }
    return result;
}

std::string ImportReport(const ImportResult& result, char language) {
    const bool norwegian = language == 'N';
    std::string report;
    auto text = [](std::string_view cp1252) { return Utf8FromCp1252(cp1252); };
    report += text(norwegian ? "Lagt til: " : "Added: ") + std::to_string(result.added) + "\n";
    report += text(norwegian ? "Fantes fra før: "_cp : "Already there: ") +
              std::to_string(result.alreadyThere) + "\n";
    if (!result.refused.empty()) {
        report += norwegian ? "Ikke lagt til:\n" : "Not added:\n";
        for (const Refusal& refusal : result.refused) {
            report += "  " + (refusal.name.empty() ? std::string("-") : refusal.name) + ": " +
                      text(ReasonText(refusal.reason, language)) + "\n";
        }
    }
    return report;
}

} // namespace jubelio::cli
