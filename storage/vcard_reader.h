// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader for vCard 2.1, 3.0 and 4.0 files as phones and address books export them: the
// name (FN, else N) and the birthday (BDAY) of every contact, in UTF-8.
#pragma once

#include "core/contacts_import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// nullopt when the text is not a vCard file (its first non-empty line is not BEGIN:VCARD).
// Cards come in the order of their BEGIN:VCARD lines; a card inside another (a 2.1 AGENT) is a
// card of its own, and the properties after it belong to the outer card again.
std::optional<std::vector<VCardContact>> ReadVCards(std::string_view text);

// A vCard file read from disk: error is the errno when it cannot be read, else contacts are what
// ReadVCards makes of its text.
struct VCardFile {
    int error = 0;
    std::optional<std::vector<VCardContact>> contacts;
};
VCardFile ReadVCardFile(const std::string& path);

} // namespace jubelio
