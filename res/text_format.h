// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a message of the text table is composed around values: numbered places %1 to %9
// in the text, each filled with the argument of that number, so that a translation may put the
// values in any order. "%%" stands for a percent sign.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace jubelio {

inline std::string FormatText(std::string_view pattern,
                              std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            const auto number = static_cast<std::size_t>(next - '0');
            if (next >= '1' && next <= '9' && number <= arguments.size()) {
                text += *(arguments.begin() + (number - 1));
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace jubelio
