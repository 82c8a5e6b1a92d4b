// SPDX-License-Identifier: GPL-3.0-or-later
// The register file on disk: reading its lines and the text import, composing its bytes, and
// replacing a file only once its new contents are safely written. Paths are file-system bytes,
// failures come back as errno values; showing them is the caller's business.
#pragma once

#include "core/register_lists.h"
#include "storage/file_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

inline constexpr std::string_view kRecordPrefix = "1001:";

// How a register file's bytes stand for its texts. Inside the program every text is UTF-8.
enum class RegisterEncoding {
    // Every register older programs wrote, and every new one: one byte per character.
    kWindows1252,
    // Saved by an editor: UTF-8 without a byte-order mark.
    kUtf8,
    // Saved by this program once the register held a text Windows-1252 cannot hold.
    kUtf8WithMark,
};

struct RegisterFileRead {
    // False when the file could not be opened or could not be read to its end; then `records`
    // is empty, so that a half-read file never passes for the whole register.
    bool opened = false;
    int error = 0;
    std::vector<std::string> records;
    // The file as it was read.
    FileState state;
    // A line holding something that the next save will not write back: no "1001:" prefix, too
    // short, or a record of two characters or fewer.
    bool linesLeftOut = false;
    // How the file was written, so that a save writes it the same way.
    RegisterEncoding encoding = RegisterEncoding::kWindows1252;
};

// Which encoding a register file's bytes are in: UTF-8 when they start with a UTF-8 byte-order
// mark, or when they are UTF-8 throughout and hold at least one character of two bytes or more
// (a file saved by an editor); Windows-1252 otherwise, as every older register is.
RegisterEncoding EncodingOf(std::string_view bytes);

// The records of a register file in file order, as UTF-8 texts in normalization form C. A line
// is taken whole however long; LF ends a line and a CR directly before it goes with it; a last
// line without line end counts. Lines shorter than seven characters (an LF counted as one) or not
// beginning with "1001:" are skipped. The byte-order mark of a UTF-8 file is no part of the first
// line. Needs read access only; anything but a regular file is refused without reading.
RegisterFileRead ReadRegisterLines(const std::string& path);

// Every line of the import file is a record of its own, without prefix and without its line end
// (the same line ends and encodings as above); an empty line is an empty record.
RegisterFileRead ReadTextImport(const std::string& path);

// The register's text for the record store in its order: "1001:" + record + CR LF for every
// record longer than two characters; with `reducedRecords` each record is cut to name and date
// first. UTF-8, as every text inside the program.
std::string ComposeRegisterText(const RegisterLists& lists, bool reducedRecords);

// The bytes of a register's text in an encoding; nullopt when Windows-1252 is asked for and the
// text holds a character it cannot hold, or its bytes would read as UTF-8 (see EncodingOf).
std::optional<std::string> EncodeRegisterText(std::string_view text, RegisterEncoding encoding);

// Name and date only: "name#day month year#" as the record parses.
std::string ReducedRecord(std::string_view record);

// Which symbolic links a save follows to the file that gets the contents.
enum class LinkRule {
    // Those the kernel would follow: a link outside a sticky world-writable folder, one that
    // belongs to the user, or one that belongs to the folder's owner.
    kKernelRules,
    // Only those that belong to the user, for a file named by the user in any folder (the
    // calendar export).
    kOwnLinksOnly,
};

struct SaveResult {
    // 0 once the new contents are in place, else the errno of the first failure.
    int error = 0;
    // Whether the save changed the target file. Always after a success; after a failure only
    // when an in-place write had begun: a failure before leaves the file exactly as it was.
    bool touched = false;
    // After a failed in-place write: the old bytes were written back whole, so the file holds
    // them again (its times and state have still changed).
    bool oldBytesBack = false;
    // The copy of the target's old contents that an in-place write makes in RescueDirectory()
    // before its first byte; kept only after a failure that touched the target.
    std::string rescuePath;
    // A link the rule does not follow was in the way (error is then EACCES).
    bool linkRefused = false;
    // The target as this save left it: the new file after a success, and the file as it now
    // stands after a failure that touched it, so that the caller does not take its own failed
    // write for a change by another program. Otherwise nothing (`exists` false).
    FileState state;
};

// Writes `bytes` to a new file beside the target and renames it over the target once every byte
// is written and synced. A symbolic link that `links` allows stays a link and its final target
// gets the contents. An existing file is replaced only when the user may open it for writing
// (else its errno); its owner, group, mode, ACLs and extended attributes are kept. Temporary
// files left by a killed save in that folder are removed first.
// Where the folder takes no new file, the owner cannot be kept or the file has further hard
// links, the file is written in place instead: its old contents are first copied whole into
// RescueDirectory() (a file that cannot be read, or a copy that cannot be written, stops the
// save before the file is touched), the space for the new size is reserved, and only then is the
// file overwritten, cut to the new length and synced. After a failure there the old bytes are
// written back when possible, and the copy is kept; after a success it is removed.
// A failure of the replacing save leaves the file as it was and no temporary file behind; a
// folder that cannot be synced afterwards does not undo a save.
SaveResult SafeSave(const std::string& path, std::string_view bytes,
                    LinkRule links = LinkRule::kKernelRules);

// One file for SafeSaveAll.
struct FileToSave {
    std::string path;
    std::string bytes;
};

struct SaveAllResult {
    // The failure that stopped the saves; error 0 when every file is saved.
    SaveResult failure;
    // The file that failed, as an index into the files given.
    std::size_t failedIndex = 0;
};

// SafeSave for many files, with the same guarantees for each: it is replaced only once its new
// contents are on disk, keeps its owner, mode and attributes, and a file SafeSave would write in
// place is saved by SafeSave. Sixteen files or more are written beside their targets first and
// synced together by one syncfs for each file system before the first rename, and each folder is
// synced once at the end, so that a thousand new files cost a few times what writing them plainly
// does, not a thousand syncs. Stops at the first failure: every file is then either as it was or
// whole with its new contents, and no temporary file stays.
SaveAllResult SafeSaveAll(const std::vector<FileToSave>& files,
                          LinkRule links = LinkRule::kKernelRules);

// SafeSave with its error alone.
int SaveFileSafely(const std::string& path, std::string_view bytes);

struct RescueResult {
    int error = 0;
    std::string path;
};

// The folder for rescue files: $XDG_DATA_HOME/jubelio, or ~/.local/share/jubelio.
std::string RescueDirectory();

// Writes `bytes` to a new file data-YYYYMMDD-HHMMSS[-n].jub in RescueDirectory(), creating the
// folders as needed and never replacing an earlier file. Gives the full path, or the errno.
// A file whose bytes are complete on disk is kept even when its folder cannot be synced.
RescueResult WriteRescueFile(std::string_view bytes);

// The same named after the file the bytes come from: "name.ext" gives name-YYYYMMDD-HHMMSS.ext.
RescueResult WriteRescueFile(std::string_view bytes, std::string_view fileName);

// Copies the file at `path` as it is into a rescue file.
RescueResult RescueCopyOf(const std::string& path);

} // namespace jubelio
