// SPDX-License-Identifier: GPL-3.0-or-later
// data.jub from the moment a front end reads it to the moment it saves it: the one place that
// holds the rules for reading the register (untaken lines, the file as it stood) and for saving
// it (another program's changes, copying untaken lines aside, the safe save, the rescue file,
// the language setting). The window and the command line differ only in how they answer the
// questions a save may have to ask.
#pragma once

#include "core/register_model.h"
#include "storage/file_state.h"
#include "storage/register_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

inline constexpr std::string_view kRegisterFileName = "data.jub";

// What a save may have to ask before it goes on.
enum class SaveQuestion {
    // data.jub exists but could not be read when the register was loaded.
    kReplaceUnread,
    // Another program has changed data.jub since this session read or last wrote it.
    kReplaceChanged,
    // The register is kept in Windows-1252 and holds a text that code page cannot hold: the
    // register would be saved in UTF-8 from now on, which older readers show wrongly.
    kSaveAsUtf8,
};

// True lets the save go on. The window asks the user; the command line answers by its rule.
using SaveAnswer = std::function<bool(SaveQuestion)>;

enum class SaveStep { kSaved, kDeclined, kFailed };

struct SaveOutcome {
    SaveStep step = SaveStep::kFailed;
    // The question answered no, when declined.
    std::optional<SaveQuestion> declined;
    // The errno of the failure, when failed.
    int error = 0;
    // The failure was in copying data.jub aside, before anything was written.
    bool copyAsideFailed = false;
    // What the write did, when it was tried: after a failed write in place, whether the file
    // holds its old bytes again and where the copy of them is.
    SaveResult write;
    // Where data.jub as it was went before it was replaced, because it held lines the register
    // does not keep; empty when no copy was made.
    std::string keptOriginal;
    // The language setting could not be stored after the register was saved: its errno.
    int settingError = 0;
    // This save turned the register from Windows-1252 to UTF-8.
    bool nowUtf8 = false;
};

// The save on closing: as Save, and when the register could not be saved (declined or failed)
// it went to a rescue file, written before any question is asked.
struct ClosingOutcome {
    SaveOutcome save;
    // The rescue file's path, or the errno of writing it; both empty when none was needed.
    RescueResult rescue;
    bool rescued() const { return !rescue.path.empty(); }
};

class RegisterSession {
public:
    // data.jub in the working directory.
    RegisterSession();
    // The register file at `path` (file-system bytes).
    explicit RegisterSession(std::string path);

    const std::string& Path() const { return m_path; }

    // Reads the register file into the model, replacing what it held, and remembers how the file
    // stood. 0, ENOENT for a file that does not exist (a new register), or the errno of a file
    // that exists but could not be read: the model is then left as it was, and a later save
    // asks before it replaces that file.
    int Load(RegisterModel& model);

    // Another register file (a backup) read into the model by `mode`; data.jub's state is not
    // touched. The result tells whether the file could be read and why not.
    RegisterFileRead LoadOther(const std::string& path, RegisterModel& model,
                               RegisterModel::LoadMode mode) const;

    // Writes the register to data.jub by the safe save: first asks where it must (see
    // SaveQuestion), then copies data.jub aside when it held lines the register does not keep,
    // then writes, then stores `languageSetting` (when given) in the settings profile.
    SaveOutcome Save(const RegisterLists& lists, const SaveAnswer& answer,
                     std::optional<std::string_view> languageSetting = std::nullopt);

    // The save when the window closes with changes. A save that will ask a question puts the
    // register into a rescue file before it asks, so that a logout that does not wait for the
    // answer loses nothing; a save that is declined or fails leaves the register in a rescue
    // file. A rescue file made before a save that then succeeds is removed again.
    ClosingOutcome SaveOnClosing(const RegisterLists& lists, const SaveAnswer& answer,
                                 std::optional<std::string_view> languageSetting);

    // Writes the register (reduced records: names and dates only) to another file, a backup, in
    // the register's encoding; asks kSaveAsUtf8 as Save does. When that file is data.jub itself,
    // this session takes the written file as its own. Stores `languageSetting` after it as Save
    // does.
    SaveOutcome WriteOther(const std::string& path, const RegisterLists& lists, bool reducedRecords,
                           const SaveAnswer& answer,
                           std::optional<std::string_view> languageSetting = std::nullopt);

    // How data.jub is written: as it was read, Windows-1252 for a new register.
    RegisterEncoding Encoding() const { return m_encoding; }

private:
    // Stores the language in the settings profile after a write that succeeded, when one is given.
    static void StoreLanguage(std::optional<std::string_view> languageSetting,
                              SaveOutcome& outcome);

    // The question the next save has to ask first about data.jub as it stands, if any.
    std::optional<SaveQuestion> PendingQuestion() const;
    // The register's bytes in its encoding; after a yes to kSaveAsUtf8, in UTF-8 from now on.
    // nullopt when the question was answered no.
    std::optional<std::string> Encode(const RegisterLists& lists, bool reducedRecords,
                                      const SaveAnswer& answer, SaveOutcome& outcome);
    // The register's bytes for a rescue file: in its encoding when that holds every text, else
    // in UTF-8 with its byte-order mark, so that nothing is lost.
    std::string RescueBytes(const RegisterLists& lists) const;

    std::string m_path;
    RegisterEncoding m_encoding = RegisterEncoding::kWindows1252;
    // data.jub as this session last read or wrote it.
    FileState m_state;
    // data.jub exists but could not be read.
    bool m_unread = false;
    // data.jub holds lines a save would drop: it is copied aside before it is first replaced.
    bool m_keepOriginal = false;
};

} // namespace jubelio
