// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a broken invariant aborts with a line that says which one,
// so that libFuzzer stores the input as a crash and the run fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace jubelio::fuzz {

inline void Require(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()),
                     what.data());
        std::abort();
    }
}

} // namespace jubelio::fuzz
