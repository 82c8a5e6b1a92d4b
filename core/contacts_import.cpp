// SPDX-License-Identifier: GPL-3.0-or-later
// A new person's record is composed as the New command composes it, with an empty memo list.
// Nobody the import adds is the same person as anyone in the register or added before, so the
// model's load places every one of them.
#include "core/contacts_import.h"

#include "core/outside_text.h"
#include "core/record.h"
#include "core/record_keys.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace jubelio {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The refusal, or the name as the register holds it and the birth date.
std::optional<Refusal> Check(const VCardContact& contact, std::string& name, BirthDate& birth) {
    const auto refuse = [&contact](RefusalReason reason, char32_t character = 0) {
        return Refusal{contact.name, reason, contact.line, character, contact.file};
    };
    if (!contact.ended) {
        return refuse(RefusalReason::NoEnd);
    }
    if (!contact.nameDecoded) {
        return refuse(contact.name.empty() ? RefusalReason::NoName : RefusalReason::NameUnreadable);
    }
    const OutsideText cleaned = CleanOutsideText(contact.name);
    if (cleaned.verdict == OutsideText::Verdict::kControlCharacter) {
        return refuse(RefusalReason::ControlCharacter, cleaned.character);
    }
    if (!cleaned.Taken()) {
        return refuse(RefusalReason::NameUnreadable);
    }
    if (cleaned.text.find_first_not_of(' ') == std::string::npos) {
        return refuse(RefusalReason::NoName);
    }
    // '#' separates the parts of a record, so no name may hold one.
    if (cleaned.text.find('#') != std::string::npos) {
        return refuse(RefusalReason::NameNotHeld);
    }
    if (contact.birthday.empty()) {
        return refuse(RefusalReason::NoBirthday);
    }
    const auto parsed = ParseBirthDate(contact.birthday, contact.omittedYear);
    if (!parsed) {
        return refuse(RefusalReason::BadBirthday);
    }
    // Cut as the window cuts a name; the cleaning put it in normalization form C already.
    name = CutName(cleaned.text);
    birth = *parsed;
    return std::nullopt;
}

// Everyone in the register and everyone added so far, found by a hash of name and date numbers.
class People {
public:
    People(const RegisterLists& lists, std::size_t more) : m_lists(lists) {
        const std::size_t count = lists.Count();
        m_keys.reserve(count + more);
        m_added.reserve(more);
        m_byHash.reserve(count + more);
        for (std::size_t i = 0; i < count; ++i) {
            Remember(KeysOf(lists.Record(i)));
        }
    }

    bool Has(std::string_view record, const RecordKeys& keys) const {
        const auto [first, last] = m_byHash.equal_range(PersonHash(keys));
        return std::any_of(first, last, [&](const auto& entry) {
            return IsSamePerson(record, keys, RecordAt(entry.second), m_keys[entry.second]);
        });
    }

    void Add(std::string record, const RecordKeys& keys) {
        m_added.push_back(std::move(record));
        Remember(keys);
    }

    std::vector<std::string>& Added() { return m_added; }

private:
    void Remember(const RecordKeys& keys) {
        m_byHash.emplace(PersonHash(keys), m_keys.size());
        m_keys.push_back(keys);
    }

    std::string_view RecordAt(std::size_t i) const {
        const std::size_t count = m_lists.Count();
        return i < count ? std::string_view(m_lists.Record(i)) : m_added[i - count];
    }

    const RegisterLists& m_lists;
    std::vector<RecordKeys> m_keys;
    std::vector<std::string> m_added;
    std::unordered_multimap<std::uint64_t, std::size_t> m_byHash;
};

} // namespace

ImportResult ImportContacts(RegisterModel& model, const std::vector<VCardContact>& contacts) {
    ImportResult result;
    People people(model.Lists(), contacts.size());
    for (const VCardContact& contact : contacts) {
        std::string name;
        BirthDate birth;
        if (auto refusal = Check(contact, name, birth)) {
            result.refused.push_back(std::move(*refusal));
            continue;
        }
        // Without a year the year text stays empty.
        std::string record =
            ComposeRecord(name, std::to_string(birth.day), std::to_string(birth.month),
                          birth.hasYear ? std::to_string(birth.year) : std::string(), "");
        const RecordKeys keys = KeysOf(record);
        if (people.Has(record, keys)) {
            ++result.alreadyThere;
            continue;
        }
        people.Add(std::move(record), keys);
        ++result.added;
    }
    if (result.added > 0) {
        model.Load(std::move(people.Added()), RegisterModel::LoadMode::kAppend);
    }
    return result;
}

std::optional<BirthDate> ParseBirthDate(std::string_view value, std::optional<int> omittedYear) {
    const auto time = value.find('T');
    std::string_view date = value.substr(0, time);
    while (!date.empty() && (date.back() == ' ' || date.back() == '\t')) {
        date.remove_suffix(1);
    }
    BirthDate birth;
    std::string compact;
    if (date.starts_with("--")) {
        date.remove_prefix(2);
        for (char c : date) {
            if (c != '-') {
                compact.push_back(c);
            }
        }
        if (compact.size() != 4 || !AllDigits(compact) ||
            !(date.size() == 4 || (date.size() == 5 && date[2] == '-'))) {
            return std::nullopt;
        }
        birth.month = Digits(std::string_view(compact).substr(0, 2));
        birth.day = Digits(std::string_view(compact).substr(2, 2));
    } else {
        const bool dashed = date.size() == 10 && date[4] == '-' && date[7] == '-';
        if (dashed) {
            compact = std::string(date.substr(0, 4)) + std::string(date.substr(5, 2)) +
                      std::string(date.substr(8, 2));
        } else {
            compact = std::string(date);
        }
        if (compact.size() != 8 || !AllDigits(compact)) {
            return std::nullopt;
        }
        birth.year = Digits(std::string_view(compact).substr(0, 4));
        birth.month = Digits(std::string_view(compact).substr(4, 2));
        birth.day = Digits(std::string_view(compact).substr(6, 2));
        birth.hasYear = !(omittedYear && birth.year == *omittedYear);
        if (!birth.hasYear) {
            birth.year = 0;
        }
    }
    if (!DayExists(birth.day, birth.month,
                   birth.hasYear ? std::optional<int>(birth.year) : std::nullopt)) {
        return std::nullopt;
    }
    return birth;
}

int OmittedYearOf(std::string_view parameterValue) {
    constexpr int kApplesPlaceholder = 1604;
    constexpr std::size_t kMostDigits = 4;
    std::string_view value = parameterValue;
    while (!value.empty() && (value.front() == ' ' || value.front() == '"')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '"')) {
        value.remove_suffix(1);
    }
    return AllDigits(value) && value.size() <= kMostDigits ? Digits(value) : kApplesPlaceholder;
}

} // namespace jubelio
