// A new person's record is composed as the New command composes it, with an empty memo list.
#include "cli/vcard_import.h"

#include "core/display_line.h"
#include "core/display_order.h"
#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "res/texts.h"

namespace jubelio::cli {

namespace {

// The text that says why a contact was not added.
TextId ReasonText(RefusalReason reason) {
    switch (reason) {
    case RefusalReason::NoName:
        return TextId::kRefusedNoName;
    case RefusalReason::NoBirthday:
        return TextId::kRefusedNoBirthday;
    case RefusalReason::NoBirthYear:
        return TextId::kRefusedNoBirthYear;
    case RefusalReason::BadBirthday:
        return TextId::kRefusedBadBirthday;
    case RefusalReason::NameNotHeld:
        break;
    }
    return TextId::kRefusedNameNotHeld;
}

std::optional<RefusalReason> Check(const VCardContact& contact, std::string& name,
                                   BirthDate& birth) {
    if (contact.name.empty()) {
        return RefusalReason::NoName;
    }
    // '#' separates the parts of a record, so no name may hold one.
    if (!contact.nameDecoded || !IsUtf8(contact.name) ||
        contact.name.find('#') != std::string::npos) {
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
    // Put in normalization form C on the way in, so that the same name typed in the window is
    // the same person; then cut as the window cuts a name.
    name = std::string(FirstCharacters(ToNfc(contact.name), kMaxNameLength));
    birth = *parsed;
    return std::nullopt;
}

} // namespace

ImportResult ImportContacts(RegisterLists& lists, const std::vector<VCardContact>& contacts,
                            Date today, Language language) {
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

std::string ImportReport(const ImportResult& result, Language language) {
    std::string report;
    auto text = [language](TextId id) { return std::string(Text(id, language)); };
    report += text(TextId::kImportAdded) + std::to_string(result.added) + "\n";
    report += text(TextId::kImportAlreadyThere) + std::to_string(result.alreadyThere) + "\n";
    if (!result.refused.empty()) {
        report += text(TextId::kImportNotAdded);
        for (const Refusal& refusal : result.refused) {
            report += "  " + (refusal.name.empty() ? std::string("-") : refusal.name) + ": " +
                      text(ReasonText(refusal.reason)) + "\n";
        }
    }
    return report;
}

} // namespace jubelio::cli
