// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/vdir_contacts.h"

#include "storage/file_io.h"
#include "storage/vcard_reader.h"

#include <cerrno>

namespace jubelio {

// Lists the folder's .vcf names once, then reads each file in that order; a file that fails is
// noted in problems and the loop goes on, so only an unreadable folder ends the read early.
VdirContacts ReadVdirContacts(const std::string& folder) {
    VdirContacts result;
    std::vector<std::string> names;
    if ((result.error = file_io::NamesEndingIn(folder, ".vcf", names)) != 0) {
        return result;
    }
    for (const std::string& name : names) {
        VCardFile file = ReadVCardFile(folder + "/" + name);
        if (file.error != 0) {
            // A folder named like a card is no card, and no failure either.
            if (file.error != EISDIR) {
                result.problems.push_back({name, file.error});
            }
            continue;
        }
        // Error 0 tells a file that was read but holds no vCard apart from one that could not be
        // read at all.
        if (!file.contacts) {
            result.problems.push_back({name, 0});
            continue;
        }
        // Each card is tagged with its file's name before it is moved out.
        for (VCardContact& card : *file.contacts) {
            card.file = name;
            result.contacts.push_back(std::move(card));
        }
    }
    return result;
}

} // namespace jubelio
