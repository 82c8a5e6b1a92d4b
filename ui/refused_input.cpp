// SPDX-License-Identifier: GPL-3.0-or-later
// The refused paste's message, as every refused input: empty caption, the warning icon.
#include "ui/refused_input.h"

#include "platform/message_box.h"
#include "res/texts.h"

namespace jubelio {

void SayWhyPastesAreRefused(platform::CDialog& dialog, const Language& language,
                            std::initializer_list<int> ids) {
    for (const int id : ids) {
        dialog.OnNotify(id, platform::Notification::InputRefused, [&dialog, &language] {
            platform::MessageBox(&dialog, Text(TextId::kInputRefused, language), "",
                                 platform::MB_OK | platform::MB_ICONWARNING);
        });
    }
}

} // namespace jubelio
