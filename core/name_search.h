// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a person by a piece of the name, as the main window's Find does: letters match
// whatever their case and accents, so that "ode" finds "Ødegård" and "lukasz" finds "Łukasz".
#pragma once

#include "core/register_lists.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

// The text as a search compares it: in normalization form C, case-folded by Unicode's full
// folding ("ß" becomes "ss"), then every character that has a base Latin letter
// (BaseLatinLetter) replaced by that letter and the accents left on such a letter dropped.
// Letters of other scripts stay themselves, case-folded: "Иван" becomes "иван", never "ivan".
std::string SearchKey(std::string_view text);

struct NameFound {
    std::size_t position = 0;
    // The search passed the end of the lists and went on from the first entry.
    bool wrapped = false;
};

// The first entry after `after` (from the first entry when nullopt) whose name holds the text,
// compared by their search keys, going on from the first entry after the last one, up to `after`
// itself; nullopt when no name holds it, and for a text whose key is empty (nothing typed).
std::optional<NameFound> FindNextName(const RegisterLists& lists, std::optional<std::size_t> after,
                                      std::string_view text);

} // namespace jubelio
