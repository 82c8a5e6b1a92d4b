// SPDX-License-Identifier: GPL-3.0-or-later
// The string table.
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/texts.h"

#include <array>
#include <utility>

namespace jubelio::res {

namespace {

// Text is constexpr, so this English text is fixed when the program is built and stays English
// whatever language is chosen.
constexpr std::array<std::pair<int, std::string_view>, 1> kStrings = {{
    {IDS_ABOUTBOX, Text(TextId::kSystemMenuAbout, Language::kEnglish)},
}};

} // namespace

// An unknown id gives an empty view rather than an error.
std::string_view LoadResourceString(int id) {
    for (const auto& [stringId, text] : kStrings) {
        if (stringId == id) {
            return text;
        }
    }
    return {};
}

} // namespace jubelio::res
