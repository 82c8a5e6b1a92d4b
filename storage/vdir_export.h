// SPDX-License-Identifier: GPL-3.0-or-later
// The birthdays calendar as a folder of calendar files, the layout vdirsyncer, khal and khard keep
// (a vdir): one file per person, named after the UID of the one event it holds. The folder is
// kept in step with the register and only files this program wrote are ever touched, so that a
// sync program finds only what changed.
#pragma once

#include "core/register_lists.h"
#include "storage/ics_export.h"
#include "storage/register_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

struct VdirExport {
    // What failed and stopped the export: the folder (made or read), a save or a removal.
    enum class Step { kFolder, kSave, kRemove };
    // 0, or the errno of the failure; `failedPath` names its folder or file, and after a failed
    // save `save` holds its result.
    int error = 0;
    Step failed = Step::kFolder;
    std::string failedPath;
    SaveResult save;
    std::size_t written = 0;
    std::size_t unchanged = 0;
    std::size_t removed = 0;
    // Files in the way of a person's event: another program's file holds the event's UID or
    // has its file name. They stay as they are, and the person gets no file of ours.
    std::vector<std::string> leftAlone;
    // Names of records without a real birthday, which get no event.
    std::vector<std::string> skipped;
};

// Writes the register into `folder` (created with its parents when missing): for every person a
// calendar with the event that ComposeEvent makes, in the file of ours that holds its UID or else
// in a new file UID.ics; then removes our files whose UID is no longer a person's. A file is ours
// when it is a regular file whose name ends in .ics, whose PRODID is this program's and which
// holds one UID, of the form ComposeEvent gives. A file whose contents would stay the same with
// the DTSTAMP it has is not written, so DTSTAMP says when the event last changed; a written event
// gets `stamp`. Every file is written by the safe save; other files, folders and links stay as
// they are.
VdirExport ExportVdir(const std::string& folder, const RegisterLists& lists,
                      const EventOptions& options, std::string_view stamp);

// What ExportVdir reads of a calendar file: the PRODID, each UID line's value and the first
// DTSTAMP, from its unfolded lines (CR LF or LF ends).
struct CalendarFileFacts {
    std::string productId;
    std::vector<std::string> uids;
    std::string stamp;
};
CalendarFileFacts ReadCalendarFacts(std::string_view text);

} // namespace jubelio
