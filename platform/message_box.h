// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: text, caption, buttons and icon, modal over their owner.
#pragma once

#include "platform/ids.h"

#include <optional>
#include <string_view>

namespace jubelio::platform {

class CDialog;

// Shows text (UTF-8; '\n' breaks the line, '&' shows as itself) with the caption as given
// (an empty caption shows empty; std::nullopt shows the application's name) and the buttons and
// icon of type (MB_OK or MB_YESNO, optionally | MB_ICONWARNING). owner may be nullptr (then the
// dialog in front owns it). Returns IDOK, IDYES or IDNO.
int MessageBox(CDialog* owner, std::string_view text,
               std::optional<std::string_view> caption = std::nullopt, unsigned type = MB_OK);

} // namespace jubelio::platform
