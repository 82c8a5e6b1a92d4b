// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two registers record for record and line for line, for checks that two ways of
// reaching the same lists (an observer's mirror, a second rebuild) agree.
#pragma once

#include "core/register_lists.h"

#include <string>

namespace jubelio::fuzz {

// Empty when both hold the same records and lines in the same order; otherwise where they part.
inline std::string ListsDifference(const RegisterLists& a, const RegisterLists& b) {
    if (a.Count() != b.Count()) {
        return "counts " + std::to_string(a.Count()) + " and " + std::to_string(b.Count());
    }
    for (std::size_t i = 0; i < a.Count(); ++i) {
        if (a.Record(i) != b.Record(i)) {
            return "record " + std::to_string(i);
        }
        if (a.Line(i) != b.Line(i)) {
            return "line " + std::to_string(i);
        }
    }
    return {};
}

} // namespace jubelio::fuzz
