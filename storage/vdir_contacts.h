// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts of a folder of vCard files, the layout vdirsyncer keeps a CardDAV address book in
// (a vdir): one contact per .vcf file.
#pragma once

#include "core/contacts_import.h"

#include <string>
#include <vector>

namespace jubelio {

struct VdirContacts {
    // 0, or the errno of the folder that could not be read; then there is nothing else.
    int error = 0;
    // The cards of every file in the order of the files' names, each with its file's name.
    std::vector<VCardContact> contacts;
    // A file that could not be read (its errno) or is no vCard file (error 0).
    struct FileProblem {
        std::string name;
        int error = 0;
    };
    std::vector<FileProblem> problems;
};

// Reads every file of `folder` whose name ends in .vcf and does not begin with a dot, as
// ReadVCards reads one file; folders below it are not looked into.
VdirContacts ReadVdirContacts(const std::string& folder);

} // namespace jubelio
