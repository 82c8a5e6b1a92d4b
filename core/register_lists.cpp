// SPDX-License-Identifier: GPL-3.0-or-later
// The record store and the display list, kept in step and reported to an observer.
#include "core/register_lists.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace jubelio {

namespace {

// What a fetch outside the lists gives: nothing, like a list box asked for an entry it lacks.
const std::string kNoEntry;

} // namespace

std::size_t RegisterLists::Count() const {
    return m_order.size();
}

const std::string& RegisterLists::Record(std::size_t i) const {
    // Reads through the order to the entry's slot, so the record and the line of entry i always
    // come from the same slot.
    return i < m_order.size() ? m_records[m_order[i]] : kNoEntry;
}

const std::string& RegisterLists::Line(std::size_t i) const {
    if (i >= m_order.size()) {
        return kNoEntry;
    }
    const std::size_t slot = m_order[i];
    // An empty line counts as not yet formed: the former's result is stored here and kept. A
    // former that gives an empty line is asked again each time.
    std::string& line = m_lines[slot];
    if (line.empty() && m_former) {
        line = m_former(m_records[slot]);
    }
    return line;
}

void RegisterLists::SetLineFormer(LineFormer former) {
    m_former = std::move(former);
}

void RegisterLists::ForgetLines() {
    for (std::string& line : m_lines) {
        // Emptied lines are formed again by whatever former Line finds set when they are next
        // asked for.
        line = std::string();
    }
}

void RegisterLists::Insert(std::size_t i, std::string record, std::string line) {
    // A position past the end appends, so that no record is ever lost.
    if (i > m_order.size()) {
        i = m_order.size();
    }
    // The new entry always takes slot Count() before the insertion; with three entries it takes
    // slot 3, and m_order at i points to it.
    m_records.push_back(std::move(record));
    m_lines.push_back(std::move(line));
    m_order.insert(std::next(m_order.begin(), static_cast<std::ptrdiff_t>(i)),
                   m_records.size() - 1);
    if (m_observer != nullptr) {
        m_observer->Inserted(i);
    }
}

void RegisterLists::Delete(std::size_t i) {
    if (i >= m_order.size()) {
        return;
    }
    const std::size_t freed = m_order[i];
    m_order.erase(std::next(m_order.begin(), static_cast<std::ptrdiff_t>(i)));
    // Moving the last slot's entry into the freed slot keeps the slots numbered 0 to Count() - 1.
    // With five entries, deleting the one in slot 1 moves slot 4's record and line there and turns
    // the order's 4 into 1.
    const std::size_t last = m_records.size() - 1;
    if (freed != last) {
        m_records[freed] = std::move(m_records[last]);
        m_lines[freed] = std::move(m_lines[last]);
        *std::find(m_order.begin(), m_order.end(), last) = freed;
    }
    m_records.pop_back();
    m_lines.pop_back();
    if (m_observer != nullptr) {
        m_observer->Deleted(i);
    }
}

void RegisterLists::Clear() {
    m_records.clear();
    m_lines.clear();
    m_order.clear();
    if (m_observer != nullptr) {
        m_observer->Cleared();
    }
}

std::vector<std::size_t> RegisterLists::ShowSlots(std::vector<std::size_t> slots) {
    std::vector<std::size_t> renumbered;
    // Only when fewer slots are named than the store holds. With five records and slots {3, 0, 4},
    // slot 3 moves to 1 and slot 4 to 2, renumbered becomes {0, kDropped, kDropped, 1, 2}, and
    // slots become {1, 0, 2}.
    if (slots.size() < m_records.size()) {
        // Moved down in the order of their old slots, so each move reads and writes ahead.
        renumbered.assign(m_records.size(), kDropped);
        for (const std::size_t slot : slots) {
            renumbered[slot] = 0;
        }
        std::size_t next = 0;
        for (std::size_t slot = 0; slot < m_records.size(); ++slot) {
            if (renumbered[slot] != kDropped) {
                if (next != slot) {
                    m_records[next] = std::move(m_records[slot]);
                    m_lines[next] = std::move(m_lines[slot]);
                }
                renumbered[slot] = next++;
            }
        }
        m_records.resize(next);
        m_lines.resize(next);
        for (std::size_t& slot : slots) {
            slot = renumbered[slot];
        }
    }
    m_order = std::move(slots);
    // Told once, after the store, lines and order all agree.
    if (m_observer != nullptr) {
        m_observer->Reset(m_order.size());
    }
    return renumbered;
}

std::vector<std::size_t> RegisterLists::Reorder(std::vector<std::size_t> slots) {
    return ShowSlots(std::move(slots));
}

std::vector<std::size_t> RegisterLists::Replace(std::vector<std::string> records,
                                                std::vector<std::size_t> slots) {
    m_records = std::move(records);
    // Every line starts empty, so Line forms it through the former when it is first asked for.
    m_lines.assign(m_records.size(), std::string());
    return ShowSlots(std::move(slots));
}

void RegisterLists::SetObserver(RegisterListsObserver* observer) {
    // Not owned here.
    m_observer = observer;
}

} // namespace jubelio
