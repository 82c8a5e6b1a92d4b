// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/vdir_contacts.h"

#include "storage/file_io.h"
#include "storage/vcard_reader.h"

#include <cerrno>

namespace jubelio {

VdirContacts ReadVdirContacts(const std::string& folder) {
    VdirContacts result;
    std::vector<std::string> names;
    if ((result.error = file_io::NamesEndingIn(folder, ".vcf", names)) != 0) {
        return result;
    }
    for (const std::string& name : names) {
        std::string text;
        if (const int error = file_io::ReadWholeFile(folder + "/" + name, text); error != 0) {
            // A folder named like a card is no card, and no failure either.
            if (error != EISDIR) {
                result.problems.push_back({name, error});
            }
            continue;
        }
        auto cards = ReadVCards(text);
        if (!cards) {
            result.problems.push_back({name, 0});
            continue;
        }
        for (VCardContact& card : *cards) {
            card.file = name;
            result.contacts.push_back(std::move(card));
        }
    }
    return result;
}

} // namespace jubelio
