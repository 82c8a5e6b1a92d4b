// SPDX-License-Identifier: GPL-3.0-or-later
// What a field says when a paste or a drop into it was refused because the text holds a control
// character (a tab, an escape, a NUL) that a field cannot hold: nothing is dropped without a word.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <initializer_list>

namespace jubelio {

// Wires the fields `ids` of the dialog to say why, in the language the dialog holds at the time.
void SayWhyPastesAreRefused(platform::CDialog& dialog, const Language& language,
                            std::initializer_list<int> ids);

} // namespace jubelio
