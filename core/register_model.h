// SPDX-License-Identifier: GPL-3.0-or-later
// The register while the program runs, free of windows and files: the record store and the
// display list (RegisterLists), the parsed keys of every record, the order and its direction,
// the language and today. Every change of the lists goes through here, and each operation
// says what it did.
//
// Wiring a window to it:
// - Show Lists() and attach the view with SetObserver. A load or a rebuild reaches the observer
//   as one Reset; Insert, Replace and Remove as single Inserted / Deleted notices.
// - Start-up: Load(records from the register file, kReplace), then Rebuild() once the language
//   is known (relabelling). Undo all and a restore that replaces: Load(..., kReplace); a restore
//   that appends and the text import: Load(..., kAppend).
// - Order, direction, language and day: SetOrder / SetReversed / SetLanguage / SetToday, then
//   Rebuild(). The setters only change the state; the lists keep their order until the
//   rebuild, and records inserted meanwhile are placed by the new state's rule.
// - New: Insert(record). Edit: Replace(position, record); when it is refused the original stays
//   where it was and nothing has changed. Delete: Remove(position).
// A rebuild, a load into an empty register and a load that appends compute the final order at
// once in O(n log n) (core/fast_order.h); single insertions walk the lists as the rules do, which
// is linear per record. After a rebuild, or a load into an empty register or one that replaces
// it, a display line is formed only when it is first asked for, so that a view that shows a few
// rows forms a few lines; a load that appends forms the lines of its new records at once, as
// single insertions do.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/record_keys.h"
#include "core/register_lists.h"
#include "core/sort_order.h"

#include <cstddef>
#include <string>
#include <vector>

namespace jubelio {

class RegisterModel {
public:
    // What an insertion did: placed at `position`, or refused as the same person as a record
    // that is already there (then `position` means nothing).
    struct Placement {
        bool placed = false;
        std::size_t position = 0;
    };

    enum class LoadMode { kReplace, kAppend };

    struct LoadOutcome {
        std::size_t placed = 0;
        std::size_t refused = 0; // the same person met where the record would have gone
    };

    // Chronological and forwards, as the main window starts.
    RegisterModel(Date today, jubelio::Language language);

    const RegisterLists& Lists() const { return m_lists; }
    std::size_t Count() const { return m_lists.Count(); }
    const std::string& Record(std::size_t i) const { return m_lists.Record(i); }
    const std::string& Line(std::size_t i) const { return m_lists.Line(i); }

    // At most one observer; nullptr detaches it.
    void SetObserver(RegisterListsObserver* observer);

    SortOrder Order() const { return m_order; }
    bool Reversed() const { return m_reversed; }
    Date Today() const { return m_today; }
    jubelio::Language Language() const { return m_language; }
    void SetOrder(SortOrder order);
    void SetReversed(bool reversed);
    void SetToday(Date today);
    void SetLanguage(jubelio::Language language);

    // Places every record anew by the order and its direction, with lines for today in the
    // language; drops the records its rule finds to be a person already placed.
    void Rebuild();

    // The record with its display line, by the rule of the order.
    Placement Insert(std::string record);
    // Takes out the record at i and inserts `record` by the rule of the order. Refused, the
    // lists stay exactly as they were; a position outside the lists only inserts.
    Placement Replace(std::size_t i, std::string record);
    // False for a position outside the lists.
    bool Remove(std::size_t i);

    // Records as a register file or an import gives them, each placed by the chronological rule
    // in the model's direction whatever the order, as the file reader does. kReplace empties the
    // register first.
    LoadOutcome Load(std::vector<std::string> records, LoadMode mode);

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Where the rule of the current order puts the record among the lists without the entry at
    // `skip` (kNone: all of them), positions counted without it; kNone when it meets the same
    // person.
    std::size_t PlaceFor(std::string_view record, const RecordKeys& keys, std::size_t skip) const;
    std::string LineOf(std::string_view record, const RecordKeys& keys) const;
    Placement InsertAt(std::size_t position, std::string record, RecordKeys keys);
    // After the lists dropped entries and renumbered their slots (Reorder's result), the keys
    // move with them.
    void FollowSlots(const std::vector<std::size_t>& renumbered);
    // When the lines are not for m_today and m_language, forgets them and has each formed for
    // those when it is first asked for.
    void FormLinesWhenAsked();

    RegisterLists m_lists;
    std::vector<RecordKeys> m_keys; // by slot of the lists
    RegisterListsObserver* m_observer = nullptr;
    SortOrder m_order = SortOrder::kChronological;
    bool m_reversed = false;
    Date m_today;
    jubelio::Language m_language;
    // Every line was formed for m_today and m_language, so a rebuild may keep them.
    bool m_linesCurrent = true;
};

} // namespace jubelio
