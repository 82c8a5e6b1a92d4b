// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts import from arbitrary bytes: the vCard reader, the import into a small register
// and its report. Every name read is UTF-8 and every card's line lies in the file, in order;
// every contact is added, found already there or refused; no record the import adds holds a
// line break or another control character; the lists are the ones the chronological rule makes
// one contact at a time after a look through the whole register; importing the same contacts
// again adds nobody; the report holds no control character but its line feeds.
#include "core/contacts_import.h"
#include "core/display_line.h"
#include "core/outside_text.h"
#include "core/record.h"
#include "core/utf8.h"
#include "fuzz_check.h"
#include "res/import_report.h"
#include "storage/vcard_reader.h"
#include "tests/support/literal_order.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::fuzz {
namespace {

constexpr Date kToday{2000, 2, 29};

RegisterModel StartingRegister() {
    RegisterModel model(kToday, Language::kEnglish);
    model.Load({"Ann#1 1 1970#", "Bo#29 2 2000# #1999 x"}, RegisterModel::LoadMode::kReplace);
    return model;
}

// What the import must leave: each contact that passes the checks inserted by the literal
// chronological rule unless the same person stands anywhere in the lists.
RegisterLists OneByOne(RegisterLists lists, const std::vector<std::string>& records) {
    for (const std::string& record : records) {
        bool there = false;
        for (std::size_t i = 0; i < lists.Count() && !there; ++i) {
            there = IsSamePerson(record, lists.Record(i));
        }
        if (!there) {
            InsertChronological(lists, record, MakeDisplayLine(record, kToday, Language::kEnglish),
                                0, kToday);
        }
    }
    return lists;
}

bool HoldsControlCharacter(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCharacter(utf8, pos);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) {
            return true;
        }
    }
    return false;
}

} // namespace
} // namespace jubelio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace jubelio;
    using namespace jubelio::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto contacts = ReadVCards(text);
    if (!contacts) {
        return 0;
    }
    const auto lineEnds = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                           std::count(text.begin(), text.end(), '\r'));
    int lastLine = 0;
    for (const VCardContact& contact : *contacts) {
        Require(IsUtf8(contact.name), "every name read is UTF-8");
        Require(contact.line > lastLine && contact.line <= lineEnds + 1,
                "cards come in the order of their lines, inside the file");
        lastLine = contact.line;
    }

    const RegisterModel start = StartingRegister();
    const RegisterLists& before = start.Lists();
    RegisterModel model = start;
    const RegisterLists& lists = model.Lists();
    const ImportResult result = ImportContacts(model, *contacts);
    Require(result.added + result.alreadyThere + static_cast<int>(result.refused.size()) ==
                static_cast<int>(contacts->size()),
            "every contact is added, already there or refused");
    Require(lists.Count() == before.Count() + static_cast<std::size_t>(result.added),
            "the register grows by the contacts added");

    std::vector<std::string> passed; // the records of the contacts not refused, in their order
    std::size_t refusal = 0;
    for (const VCardContact& contact : *contacts) {
        if (refusal < result.refused.size() && result.refused[refusal].line == contact.line &&
            result.refused[refusal].name == contact.name) {
            ++refusal;
            continue;
        }
        const auto birth = ParseBirthDate(contact.birthday, contact.omittedYear);
        Require(birth.has_value(), "a contact taken has a birthday");
        const OutsideText name = CleanOutsideText(contact.name);
        Require(name.Taken(), "a contact taken has a name the rule takes");
        passed.push_back(ComposeRecord(std::string(FirstCharacters(name.text, kMaxNameLength)),
                                       std::to_string(birth->day), std::to_string(birth->month),
                                       birth->hasYear ? std::to_string(birth->year) : "", ""));
    }
    Require(refusal == result.refused.size(), "the refusals follow the contacts' order");

    const RegisterLists expected = OneByOne(before, passed);
    Require(lists.Count() == expected.Count(), "as many people as one by one");
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        Require(lists.Record(i) == expected.Record(i), "the records stand as one by one");
        Require(lists.Line(i) == MakeDisplayLine(lists.Record(i), kToday, Language::kEnglish),
                "each line is its record's");
        Require(!HoldsControlCharacter(lists.Record(i)), "no record holds a control character");
    }

    const ImportResult again = ImportContacts(model, *contacts);
    Require(again.added == 0 && again.alreadyThere == result.added + result.alreadyThere,
            "importing the same contacts again adds nobody");

    for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
        const std::string report = ImportReport(result, language);
        Require(IsUtf8(report), "the report is UTF-8");
        Require(ShowableText(report, LineFeeds::kKeep) == report,
                "the report holds no control character but its line feeds");
    }
    return 0;
}
