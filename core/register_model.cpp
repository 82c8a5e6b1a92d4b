// The register model: the literal walk of the insertion rules over parsed keys for single
// records, the computed order for rebuilds and loads into an empty register.
#include "core/register_model.h"

#include "core/display_line.h"
#include "core/fast_order.h"

#include <iterator>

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
    return MakeDisplayLine(record.substr(0, keys.nameLength), keys.day, keys.month, keys.year,
                           m_today, m_language);
}

void RegisterModel::SetObserver(RegisterListsObserver* observer) {
    m_observer = observer;
    m_lists.SetObserver(observer);
}

void RegisterModel::SetSortMode(int sortMode) {
    m_sortMode = sortMode;
}

void RegisterModel::SetReverse(int reverse) {
    m_reverse = reverse;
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

std::size_t RegisterModel::PlaceFor(std::string_view record, const RecordKeys& keys, int sortMode,
                                    std::size_t skip) const {
    const std::size_t count = skip < m_lists.Count() ? m_lists.Count() - 1 : m_lists.Count();
    const auto entry = [skip](std::size_t j) { return j < skip ? j : j + 1; };
    const auto recordAt = [&](std::size_t j) -> std::string_view {
        return m_lists.Record(entry(j));
    };
    const auto samePerson = [&](std::size_t j) {
        return IsSamePerson(record, keys, recordAt(j), m_keys[entry(j)]);
    };

    std::size_t i = 0;
    switch (sortMode) {
    case kSortAlphabetical:
        if (m_reverse == 0) {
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
    case kSortDate:
    case kSortAge:
        for (; i < count; ++i) {
            const RecordKeys& other = m_keys[entry(i)];
            // Positive when the existing record belongs after the new one.
            int order = sortMode == kSortAge ? CompareNumbers(other.year, keys.year) : 0;
            if (order == 0) {
                order = CompareNumbers(other.month, keys.month);
            }
            if (order == 0) {
                order = CompareNumbers(other.day, keys.day);
            }
            if (m_reverse != 0) {
                order = -order;
            }
            if (order > 0) {
                break;
            }
            if (order == 0 && samePerson(i)) {
                return kNone;
            }
        }
        return i;
    default: {
        const std::int64_t key = ChronologicalKey(keys, m_today);
        for (; i < count; ++i) {
            const std::int64_t other = ChronologicalKey(m_keys[entry(i)], m_today);
            if (m_reverse == 0 ? other >= key : other <= key) {
                break;
            }
        }
        if (count > 0 && samePerson(i < count ? i : count - 1)) {
            return kNone;
        }
        return i;
    }
    }
}

RegisterModel::Placement RegisterModel::InsertAt(std::size_t position, std::string record,
                                                 RecordKeys keys) {
    std::string line = LineOf(record, keys);
    m_keys.insert(std::next(m_keys.begin(), static_cast<std::ptrdiff_t>(position)), keys);
    m_lists.Insert(position, std::move(record), std::move(line));
    return {true, position};
}

RegisterModel::Placement RegisterModel::Insert(std::string record) {
    const RecordKeys keys = KeysOf(record);
    const std::size_t position = PlaceFor(record, keys, m_sortMode, kNone);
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
    const std::size_t position = PlaceFor(record, keys, m_sortMode, i);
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
    m_keys.erase(std::next(m_keys.begin(), static_cast<std::ptrdiff_t>(i)));
    m_lists.Delete(i);
    return true;
}

void RegisterModel::PutInPlace(std::vector<std::string>& records, std::vector<std::string>& lines,
                               std::vector<RecordKeys>& keys,
                               const std::vector<std::size_t>& order) {
    RegisterContent placed;
    placed.records.reserve(order.size());
    std::vector<RecordKeys> placedKeys;
    placedKeys.reserve(order.size());
    for (const std::size_t i : order) {
        placed.records.push_back(std::move(records[i]));
        placedKeys.push_back(keys[i]);
    }
    if (m_linesCurrent) {
        // Lines not formed yet stay empty and are formed for the same day and language later.
        placed.lines.reserve(order.size());
        for (const std::size_t i : order) {
            placed.lines.push_back(std::move(lines[i]));
        }
    } else {
        // Every line is formed when it is first asked for (the view asks for the rows it shows),
        // for the day and language of this moment, as the lines of a rebuild always were.
        m_lists.SetLineFormer([today = m_today, language = m_language](std::string_view record) {
            return MakeDisplayLine(record, today, language);
        });
    }
    m_keys = std::move(placedKeys);
    m_lists.Replace(std::move(placed));
    m_linesCurrent = true;
}

void RegisterModel::Rebuild() {
    RegisterContent content = m_lists.Take();
    std::vector<RecordKeys> keys = std::move(m_keys);
    const std::vector<std::size_t> order =
        OrderFromEmpty(content.records, keys, m_sortMode, m_reverse, m_today);
    PutInPlace(content.records, content.lines, keys, order);
}

RegisterModel::LoadOutcome RegisterModel::Load(std::vector<std::string> records, LoadMode mode) {
    const std::size_t total = records.size();
    if (mode == LoadMode::kReplace || Count() == 0) {
        std::vector<RecordKeys> keys;
        keys.reserve(records.size());
        for (const std::string& record : records) {
            keys.push_back(KeysOf(record));
        }
        const std::vector<std::size_t> order =
            OrderFromEmpty(records, keys, kSortChronological, m_reverse, m_today);
        std::vector<std::string> noLines;
        m_linesCurrent = false;
        PutInPlace(records, noLines, keys, order);
        return {order.size(), total - order.size()};
    }

    // Into a register that holds records already, each record walks the lists as the rule
    // says; the observer hears the whole load as one reset.
    m_lists.SetObserver(nullptr);
    LoadOutcome outcome;
    for (std::string& record : records) {
        const RecordKeys keys = KeysOf(record);
        const std::size_t position = PlaceFor(record, keys, kSortChronological, kNone);
        if (position == kNone) {
            ++outcome.refused;
        } else {
            InsertAt(position, std::move(record), keys);
            ++outcome.placed;
        }
    }
    m_lists.SetObserver(m_observer);
    if (m_observer != nullptr) {
        m_observer->Reset(Count());
    }
    return outcome;
}

} // namespace jubelio
