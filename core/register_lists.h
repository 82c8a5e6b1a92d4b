// SPDX-License-Identifier: GPL-3.0-or-later
// The register while the program runs: the record store and the display list as two parallel
// lists. Entry i of one belongs to entry i of the other, and both always change together.
// Entries are kept in slots that do not move when the order changes, so that putting a register
// of many records in a new order moves indices, not texts.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// Told of every change, so that a view of the display list can follow it.
class RegisterListsObserver {
public:
    virtual ~RegisterListsObserver() = default;
    virtual void Inserted(std::size_t i) = 0;
    virtual void Deleted(std::size_t i) = 0;
    virtual void Cleared() = 0;
    // The whole content was put anew at once and now holds `count` entries. An observer that
    // does not take it in one step hears it as a clearing and one insertion per entry.
    virtual void Reset(std::size_t count) {
        Cleared();
        for (std::size_t i = 0; i < count; ++i) {
            Inserted(i);
        }
    }
};

// Forms the display line of a record; it must give the same line every time it is asked.
using LineFormer = std::function<std::string(std::string_view record)>;

class RegisterLists {
public:
    std::size_t Count() const;
    // An empty text for a position outside the lists.
    const std::string& Record(std::size_t i) const;
    // With a line former set, an empty line is formed here when it is first asked for, so that
    // a register of many records forms only the lines that are shown.
    const std::string& Line(std::size_t i) const;

    // Empty lines from now on are formed by `former` when asked for; an empty former leaves
    // them empty. Lines already formed stay as they are.
    void SetLineFormer(LineFormer former);

    // Every line formed so far is dropped, to be formed anew (by the former) when asked for.
    void ForgetLines();

    // Inserts at i (0 <= i <= Count()); the entries from i on move down by one. A position past
    // the end appends.
    void Insert(std::size_t i, std::string record, std::string line);
    // A position outside the lists changes nothing and tells the observer nothing.
    void Delete(std::size_t i);
    void Clear();

    // The slot that holds entry i (i < Count()). An entry keeps its slot while it lives, except
    // that Delete moves the entry of the last slot into the slot it frees. Slots are numbered 0 to
    // Count() - 1; Insert puts the new entry into slot Count().
    std::size_t Slot(std::size_t i) const { return m_order[i]; }
    // The slot of every entry, in the lists' order; and the records by slot.
    const std::vector<std::size_t>& Slots() const { return m_order; }
    const std::vector<std::string>& RecordsBySlot() const { return m_records; }

    // Shows the entries of `slots` (each slot at most once) in that order, with the lines they
    // have, and tells the observer one Reset. Entries whose slot is not named are dropped; when
    // any are, the others move to slots renumbered in the order of their old ones, and the result
    // gives each old slot's new number (kDropped for the dropped); else it is empty, and every
    // entry kept its slot.
    static constexpr std::size_t kDropped = static_cast<std::size_t>(-1);
    std::vector<std::size_t> Reorder(std::vector<std::size_t> slots);
    // `records` become the store, slot i holding records[i] with no line formed yet, shown in the
    // order of `slots` as Reorder does it.
    std::vector<std::size_t> Replace(std::vector<std::string> records,
                                     std::vector<std::size_t> slots);

    // At most one observer; nullptr detaches it.
    void SetObserver(RegisterListsObserver* observer);

private:
    // Drops the slots not in `slots` and shows the others in its order; see Reorder.
    std::vector<std::size_t> ShowSlots(std::vector<std::size_t> slots);

    std::vector<std::string> m_records; // by slot
    // By slot. Filled on first request when a former is set; a formed line never changes until
    // the entry is replaced.
    mutable std::vector<std::string> m_lines;
    std::vector<std::size_t> m_order; // the slot of entry i
    LineFormer m_former;
    RegisterListsObserver* m_observer = nullptr;
};

} // namespace jubelio
