// SPDX-License-Identifier: GPL-3.0-or-later
// The folder is read once: every .ics file in it is looked at, its UIDs noted as ours or as
// another program's. Then each person's calendar is composed; a file of ours is compared byte for
// byte with what it would hold with its own DTSTAMP, so that an export with nothing changed
// writes nothing, and vdirsyncer, which tells changes by a file's time and inode, sends nothing.
// The files to write are saved together and the files to remove removed after them, so that a
// person whose event moves to a new file (a changed name or date gives a new UID) never has
// neither.
#include "storage/vdir_export.h"

#include "core/record.h"
#include "storage/file_io.h"
#include "storage/sys_calls.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>
#include <system_error>

namespace jubelio {

namespace {

constexpr std::string_view kCalendarEnding = ".ics";

bool NameIs(std::string_view head, std::string_view upper) {
    const std::size_t end = head.find(';');
    const std::string_view name = head.substr(0, end);
    if (name.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != upper[i]) {
            return false;
        }
    }
    return true;
}

// Notes one unfolded content line.
void Note(std::string_view line, CalendarFileFacts& facts) {
    bool quoted = false;
    std::size_t colon = 0;
    for (; colon < line.size(); ++colon) {
        if (line[colon] == '"') {
            quoted = !quoted;
        } else if (line[colon] == ':' && !quoted) {
            break;
        }
    }
    if (colon == line.size()) {
        return;
    }
    const std::string_view head = line.substr(0, colon);
    const std::string_view value = line.substr(colon + 1);
    if (NameIs(head, "UID")) {
        facts.uids.emplace_back(value);
    } else if (NameIs(head, "PRODID")) {
        facts.productId = value;
    } else if (NameIs(head, "DTSTAMP") && facts.stamp.empty()) {
        facts.stamp = value;
    }
}

struct OwnFile {
    std::string path;
    std::string bytes;
    std::string stamp;
};

struct FolderContents {
    // Our files by the UID each holds.
    std::map<std::string, OwnFile> own;
    // Our files that hold a UID another of ours holds already.
    std::vector<std::string> repeated;
    // UIDs held by files of other programs, and where.
    std::map<std::string, std::string> foreignUids;
    // Every name in the folder that ends in .ics, ours or not.
    std::set<std::string> names;
};

int ReadFolder(const std::string& folder, FolderContents& contents) {
    std::vector<std::string> names;
    if (const int error = file_io::NamesEndingIn(folder, kCalendarEnding, names); error != 0) {
        return error;
    }
    for (std::string& name : names) {
        const std::string path = folder + "/" + name;
        contents.names.insert(std::move(name));
        struct stat st {};
        std::string bytes;
        // A link, a folder or a file that cannot be read is not ours and stays as it is.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            file_io::ReadWholeFile(path, bytes) != 0) {
            continue;
        }
        CalendarFileFacts facts = ReadCalendarFacts(bytes);
        const bool ours = facts.productId == CalendarProductId() && facts.uids.size() == 1 &&
                          IsEventUid(facts.uids.front());
        if (!ours) {
            for (const std::string& uid : facts.uids) {
                contents.foreignUids.emplace(uid, path);
            }
            continue;
        }
        const std::string& uid = facts.uids.front();
        if (contents.own.contains(uid)) {
            contents.repeated.push_back(path);
        } else {
            contents.own.emplace(uid, OwnFile{path, std::move(bytes), std::move(facts.stamp)});
        }
    }
    return 0;
}

} // namespace

CalendarFileFacts ReadCalendarFacts(std::string_view text) {
    CalendarFileFacts facts;
    std::string line;
    bool started = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view physical = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (physical.ends_with('\r')) {
            physical.remove_suffix(1);
        }
        if (started && !physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            line.append(physical.substr(1));
            continue;
        }
        if (started) {
            Note(line, facts);
        }
        line.assign(physical);
        started = true;
    }
    if (started) {
        Note(line, facts);
    }
    return facts;
}

VdirExport ExportVdir(const std::string& folder, const RegisterLists& lists,
                      const EventOptions& options, std::string_view stamp) {
    VdirExport result;
    auto fail = [&result](int error, VdirExport::Step step, const std::string& path) {
        result.error = error;
        result.failed = step;
        result.failedPath = path;
        return result;
    };
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        return fail(made.value(), VdirExport::Step::kFolder, folder);
    }
    FolderContents contents;
    if (const int error = ReadFolder(folder, contents); error != 0) {
        return fail(error, VdirExport::Step::kFolder, folder);
    }

    std::vector<FileToSave> saves;
    std::set<std::string> kept;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        const std::string& record = lists.Record(i);
        const auto event = ComposeEvent(record, options);
        if (!event) {
            result.skipped.push_back(ParseRecord(record).name);
            continue;
        }
        // The same person twice in a register gives one event: both would go into the one file
        // named after their UID. (The calendar file holds both events.)
        if (!kept.insert(event->uid).second) {
            continue;
        }
        if (const auto foreign = contents.foreignUids.find(event->uid);
            foreign != contents.foreignUids.end()) {
            result.leftAlone.push_back(foreign->second);
            continue;
        }
        if (const auto own = contents.own.find(event->uid); own != contents.own.end()) {
            const OwnFile& file = own->second;
            if (CalendarText(event->Text(file.stamp)) == file.bytes) {
                ++result.unchanged;
            } else {
                saves.push_back({file.path, CalendarText(event->Text(stamp))});
            }
            continue;
        }
        const std::string name = event->uid + std::string(kCalendarEnding);
        if (contents.names.contains(name)) {
            result.leftAlone.push_back(folder + "/" + name);
            continue;
        }
        saves.push_back({folder + "/" + name, CalendarText(event->Text(stamp))});
    }

    // The file is in a folder the user named, maybe shared: a link is followed only when it is
    // the user's own, as for the calendar file.
    const SaveAllResult saved = SafeSaveAll(saves, LinkRule::kOwnLinksOnly);
    if (saved.failure.error != 0) {
        result.save = saved.failure;
        return fail(saved.failure.error, VdirExport::Step::kSave, saves[saved.failedIndex].path);
    }
    result.written = saves.size();

    std::vector<std::string> removals = std::move(contents.repeated);
    for (const auto& [uid, file] : contents.own) {
        if (!kept.contains(uid)) {
            removals.push_back(file.path);
        }
    }
    for (const std::string& path : removals) {
        if (sys::Get().unlink(path.c_str()) != 0 && errno != ENOENT) {
            return fail(errno, VdirExport::Step::kRemove, path);
        }
        ++result.removed;
    }
    if (!removals.empty()) {
        file_io::SyncDirectory(folder);
    }
    return result;
}

} // namespace jubelio
