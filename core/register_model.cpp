// SPDX-License-Identifier: GPL-3.0-or-later
// The register model: the insertion rules of the four orders, the program's one home for them,
// walked over parsed keys for single records; the computed order (core/fast_order.h) for
// rebuilds and loads into an empty register.
#include "core/register_model.h"

#include "core/display_line.h"
#include "core/fast_order.h"

#include <iterator>
#include <optional>

namespace jubelio {

namespace {

int CompareNumbers(int a, int b) {
    if (a == b) {
        return 0;
    }
    return a < b ? -1 : 1;
}

} // namespace

RegisterModel::RegisterModel(Date today, jubelio::Language language)
    : m_today(today), m_language(language) {}

std::string RegisterModel::LineOf(std::string_view record, const RecordKeys& keys) const {
    return MakeDisplayLine(record.substr(0, keys.nameLength), keys.day, keys.month,
                           keys.hasYear ? std::optional<int>(keys.year) : std::nullopt, m_today,
                           m_language);
}

void RegisterModel::SetObserver(RegisterListsObserver* observer) {
    m_observer = observer;
    m_lists.SetObserver(observer);
}

void RegisterModel::SetOrder(SortOrder order) {
    m_order = order;
}

void RegisterModel::SetReversed(bool reversed) {
    m_reversed = reversed;
}

void RegisterModel::SetToday(Date today) {
    if (today.year != m_today.year || today.month != m_today.month || today.day != m_today.day) {
        m_linesCurrent = false;
    }
    m_today = today;
}

void RegisterModel::SetLanguage(jubelio::Language language) {
    if (language != m_language) {
        m_linesCurrent = false;
    }
    m_language = language;
}

std::size_t RegisterModel::PlaceFor(std::string_view record, const RecordKeys& keys,
                                    std::size_t skip) const {
    const std::size_t count = skip < m_lists.Count() ? m_lists.Count() - 1 : m_lists.Count();
    const auto entry = [skip](std::size_t j) { return j < skip ? j : j + 1; };
    const auto recordAt = [&](std::size_t j) -> std::string_view {
        return m_lists.Record(entry(j));
    };
    const auto keysAt = [&](std::size_t j) -> const RecordKeys& {
        return m_keys[m_lists.Slot(entry(j))];
    };
    const auto samePerson = [&](std::size_t j) {
        return IsSamePerson(record, keys, recordAt(j), keysAt(j));
    };

    std::size_t i = 0;
    switch (m_order) {
    case SortOrder::kAlphabetical:
        if (!m_reversed) {
            while (i < count && CompareFolded(recordAt(i), record) < 0) {
                ++i;
            }
            if (count > 0 && samePerson(i < count ? i : count - 1)) {
                return kNone;
            }
            return i;
        }
        for (; i < count; ++i) {
            if (CompareFolded(record, recordAt(i)) > 0) {
                break;
            }
            if (samePerson(i)) {
                return kNone;
            }
        }
        return i;
    case SortOrder::kDate:
    case SortOrder::kAge:
        for (; i < count; ++i) {
            const RecordKeys& other = keysAt(i);
            // Positive when the existing record belongs after the new one. In the age order
            // everyone with a year comes before everyone without one, in both directions.
            int after =
                m_order == SortOrder::kAge ? CompareNumbers(!other.hasYear, !keys.hasYear) : 0;
            if (after == 0) {
                after = m_order == SortOrder::kAge ? CompareNumbers(other.year, keys.year) : 0;
                if (after == 0) {
                    after = CompareNumbers(other.month, keys.month);
                }
                if (after == 0) {
                    after = CompareNumbers(other.day, keys.day);
                }
                if (m_reversed) {
                    after = -after;
                }
            }
            if (after > 0) {
                break;
            }
            if (after == 0 && samePerson(i)) {
                return kNone;
            }
        }
        return i;
    case SortOrder::kChronological:
        break;
    }
    const std::int64_t key = ChronologicalKey(keys, m_today);
    for (; i < count; ++i) {
        const std::int64_t other = ChronologicalKey(keysAt(i), m_today);
        if (m_reversed ? other <= key : other >= key) {
            break;
        }
    }
    if (count > 0 && samePerson(i < count ? i : count - 1)) {
        return kNone;
    }
    return i;
}

RegisterModel::Placement RegisterModel::InsertAt(std::size_t position, std::string record,
                                                 RecordKeys keys) {
    std::string line = LineOf(record, keys);
    // The lists put a new entry into the slot after the last.
    m_keys.push_back(keys);
    m_lists.Insert(position, std::move(record), std::move(line));
    return {true, position};
}

RegisterModel::Placement RegisterModel::Insert(std::string record) {
    const RecordKeys keys = KeysOf(record);
    const std::size_t position = PlaceFor(record, keys, kNone);
    if (position == kNone) {
        return {};
    }
    return InsertAt(position, std::move(record), keys);
}

RegisterModel::Placement RegisterModel::Replace(std::size_t i, std::string record) {
    if (i >= Count()) {
        return Insert(std::move(record));
    }
    const RecordKeys keys = KeysOf(record);
    // Placed as if the old record were gone already, so that a refusal changes nothing at all.
    const std::size_t position = PlaceFor(record, keys, i);
    if (position == kNone) {
        return {};
    }
    Remove(i);
    return InsertAt(position, std::move(record), keys);
}

bool RegisterModel::Remove(std::size_t i) {
    if (i >= Count()) {
        return false;
    }
    // The lists move the entry of the last slot into the freed one; its keys go with it.
    const std::size_t slot = m_lists.Slot(i);
    m_lists.Delete(i);
    m_keys[slot] = m_keys.back();
    m_keys.pop_back();
    return true;
}

void RegisterModel::FollowSlots(const std::vector<std::size_t>& renumbered) {
    if (renumbered.empty()) {
        return;
    }
    // Slots only move down, in their own order, so the keys can follow in place.
    for (std::size_t slot = 0; slot < renumbered.size(); ++slot) {
        if (renumbered[slot] != RegisterLists::kDropped) {
            m_keys[renumbered[slot]] = m_keys[slot];
        }
    }
    m_keys.resize(m_lists.Count());
}

void RegisterModel::FormLinesWhenAsked() {
    if (!m_linesCurrent) {
        // Every line is formed when it is first asked for (the view asks for the rows it shows),
        // for the day and language of this moment, as the lines of a rebuild always were.
        m_lists.ForgetLines();
        m_lists.SetLineFormer([today = m_today, language = m_language](std::string_view record) {
            return MakeDisplayLine(record, today, language);
        });
        m_linesCurrent = true;
    }
}

void RegisterModel::Rebuild() {
    // Lines first, so that the observer's reset finds them for the new day and language.
    FormLinesWhenAsked();
    std::vector<std::size_t> order = OrderFromEmpty(m_lists.RecordsBySlot(), m_keys,
                                                    m_lists.Slots(), m_order, m_reversed, m_today);
    FollowSlots(m_lists.Reorder(std::move(order)));
}

RegisterModel::LoadOutcome RegisterModel::Load(std::vector<std::string> records, LoadMode mode) {
    const std::size_t total = records.size();
    if (mode == LoadMode::kReplace || Count() == 0) {
        std::vector<RecordKeys> keys;
        keys.reserve(records.size());
        for (const std::string& record : records) {
            keys.push_back(KeysOf(record));
        }
        std::vector<std::size_t> order =
            OrderFromEmpty(records, keys, SortOrder::kChronological, m_reversed, m_today);
        const std::size_t placed = order.size();
        m_keys = std::move(keys);
        // Every line of the new records is to be formed for this day and language; the former
        // goes in first, so that the observer's reset finds it.
        m_linesCurrent = false;
        FormLinesWhenAsked();
        FollowSlots(m_lists.Replace(std::move(records), std::move(order)));
        return {placed, total - placed};
    }

    // Into a register that holds records already: the new records take the next slots with
    // their lines, then the lists show the order that inserting them one by one by the rule
    // leaves, without the ones it refuses. The observer hears the whole load as one reset.
    m_lists.SetObserver(nullptr);
    const std::vector<std::size_t> shown = m_lists.Slots();
    std::vector<std::size_t> arrival;
    arrival.reserve(records.size());
    for (std::string& record : records) {
        const RecordKeys keys = KeysOf(record);
        std::string line = LineOf(record, keys);
        arrival.push_back(m_lists.Count());
        m_keys.push_back(keys);
        m_lists.Insert(m_lists.Count(), std::move(record), std::move(line));
    }
    std::vector<std::size_t> order =
        OrderAfterInserting(m_lists.RecordsBySlot(), m_keys, shown, arrival, m_reversed, m_today);
    const std::size_t placed = order.size() - shown.size();
    m_lists.SetObserver(m_observer);
    FollowSlots(m_lists.Reorder(std::move(order)));
    return {placed, total - placed};
}

} // namespace jubelio
