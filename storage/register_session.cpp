// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's read and save rules, shared by the window and the command line.
#include "storage/register_session.h"

#include "storage/language_setting.h"
#include "storage/register_read.h"
#include "storage/settings_profile.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace jubelio {

// The default session names the register by a relative path, so every read and save resolves it
// against the working directory at the time of the call.
RegisterSession::RegisterSession() : RegisterSession(std::string(kRegisterFileName)) {}

RegisterSession::RegisterSession(std::string path) : m_path(std::move(path)) {}

int RegisterSession::Load(RegisterModel& model) {
    const RegisterFileRead read =
        ReadRegisterInto(m_path, model, RegisterModel::LoadMode::kReplace);
    if (!read.opened) {
        // A missing file is a new register; any other failure must not pass for an empty one.
        m_unread = read.error != ENOENT;
        if (!m_unread) {
            m_state = {};
            m_keepOriginal = false;
            m_encoding = RegisterEncoding::kWindows1252;
        }
        return read.error;
    }
    m_state = read.state;
    m_encoding = read.encoding;
    m_unread = false;
    // ReadRegisterInto also sets linesLeftOut when the model refused records as people already
    // there, so such a file is copied aside on the first save too.
    m_keepOriginal = read.linesLeftOut;
    return 0;
}

RegisterFileRead RegisterSession::LoadOther(const std::string& path, RegisterModel& model,
                                            RegisterModel::LoadMode mode) const {
    return ReadRegisterInto(path, model, mode);
}

// A file that no longer exists needs no question even after an unread load, since nothing would be
// replaced; an unread file is asked about before a changed one.
std::optional<SaveQuestion> RegisterSession::PendingQuestion() const {
    const FileState now = CurrentState(m_path);
    if (!now.exists) {
        return std::nullopt;
    }
    if (m_unread) {
        return SaveQuestion::kReplaceUnread;
    }
    if (now != m_state) {
        return SaveQuestion::kReplaceChanged;
    }
    return std::nullopt;
}

// The session's own encoding is tried first and the user is asked only when it cannot hold the
// text; after a yes the session stays in UTF-8 with a mark, even if the write that follows fails.
std::optional<std::string> RegisterSession::Encode(const RegisterLists& lists, bool reducedRecords,
                                                   const SaveAnswer& answer, SaveOutcome& outcome) {
    const std::string text = ComposeRegisterText(lists, reducedRecords);
    if (std::optional<std::string> bytes = EncodeRegisterText(text, m_encoding)) {
        return bytes;
    }
    if (!answer(SaveQuestion::kSaveAsUtf8)) {
        outcome.step = SaveStep::kDeclined;
        outcome.declined = SaveQuestion::kSaveAsUtf8;
        return std::nullopt;
    }
    m_encoding = RegisterEncoding::kUtf8WithMark;
    outcome.nowUtf8 = true;
    return EncodeRegisterText(text, m_encoding);
}

// The dereference relies on UTF-8 with a mark never failing, since EncodeRegisterText refuses only
// Windows-1252; unlike Encode this never asks and never changes the session's encoding.
std::string RegisterSession::RescueBytes(const RegisterLists& lists) const {
    const std::string text = ComposeRegisterText(lists, false);
    if (std::optional<std::string> bytes = EncodeRegisterText(text, m_encoding)) {
        return *bytes;
    }
    return *EncodeRegisterText(text, RegisterEncoding::kUtf8WithMark);
}

SaveOutcome RegisterSession::Save(const RegisterLists& lists, const SaveAnswer& answer,
                                  std::optional<std::string_view> languageSetting) {
    SaveOutcome outcome;
    // The question about the file as it stands comes before the encoding question, so a no here
    // leaves the session's encoding untouched.
    if (const auto question = PendingQuestion(); question && !answer(*question)) {
        outcome.step = SaveStep::kDeclined;
        outcome.declined = question;
        return outcome;
    }
    const std::optional<std::string> bytes = Encode(lists, false, answer, outcome);
    if (!bytes) {
        return outcome;
    }
    // When the copy fails, nothing is written and m_keepOriginal stays set, so the next save tries
    // the copy again.
    if (m_keepOriginal && CurrentState(m_path).exists) {
        const RescueResult copy = RescueCopyOf(m_path);
        if (copy.error != 0) {
            outcome.error = copy.error;
            outcome.copyAsideFailed = true;
            return outcome;
        }
        outcome.keptOriginal = copy.path;
    }
    // Cleared before the write, whatever its outcome: a retry after a failed write does not make a
    // second copy of the original.
    m_keepOriginal = false;
    outcome.write = SafeSave(m_path, *bytes);
    outcome.error = outcome.write.error;
    if (outcome.error != 0) {
        if (outcome.write.touched) {
            // The file changed under this failed write: that is no other program's change.
            m_state = outcome.write.state;
        }
        return outcome;
    }
    outcome.step = SaveStep::kSaved;
    // The state SafeSave reports for the new file, so the next PendingQuestion finds no change by
    // another program.
    m_state = outcome.write.state;
    m_unread = false;
    StoreLanguage(languageSetting, outcome);
    return outcome;
}

ClosingOutcome RegisterSession::SaveOnClosing(const RegisterLists& lists, const SaveAnswer& answer,
                                              std::optional<std::string_view> languageSetting) {
    ClosingOutcome closing;
    // The changes go to a file of their own before anything can wait for the user.
    if (PendingQuestion() ||
        !EncodeRegisterText(ComposeRegisterText(lists, false), m_encoding).has_value()) {
        closing.rescue = WriteRescueFile(RescueBytes(lists));
    }
    closing.save = Save(lists, answer, languageSetting);
    if (closing.save.step == SaveStep::kSaved) {
        if (closing.rescued()) {
            std::remove(closing.rescue.path.c_str());
        }
        // Also drops the errno of an early rescue attempt that failed, since the register is now
        // saved.
        closing.rescue = {};
    } else if (!closing.rescued()) {
        closing.rescue = WriteRescueFile(RescueBytes(lists));
    }
    return closing;
}

// No question about data.jub and no copy aside here; comparing data.jub's current state with the
// written file tells whether `path` reached data.jub, for example through a link.
SaveOutcome RegisterSession::WriteOther(const std::string& path, const RegisterLists& lists,
                                        bool reducedRecords, const SaveAnswer& answer,
                                        std::optional<std::string_view> languageSetting) {
    SaveOutcome outcome;
    const std::optional<std::string> bytes = Encode(lists, reducedRecords, answer, outcome);
    if (!bytes) {
        return outcome;
    }
    outcome.write = SafeSave(path, *bytes);
    outcome.error = outcome.write.error;
    const FileState& written = outcome.write.state;
    if (outcome.error != 0) {
        // Only when the failed write touched the file that data.jub now is does the session take
        // that state, so its own failure is not later asked about as another program's change.
        if (outcome.write.touched && CurrentState(m_path) == written) {
            m_state = written;
        }
        return outcome;
    }
    outcome.step = SaveStep::kSaved;
    if (CurrentState(m_path) == written) {
        // The backup went onto data.jub itself: that is now the file as this session wrote it.
        m_state = written;
        m_unread = false;
    }
    StoreLanguage(languageSetting, outcome);
    return outcome;
}

// Called only after a write that succeeded; a failure here is reported in settingError and leaves
// the step as saved.
void RegisterSession::StoreLanguage(std::optional<std::string_view> languageSetting,
                                    SaveOutcome& outcome) {
    if (languageSetting) {
        outcome.settingError = StoreProfileValue(SettingsProfilePath(), kSettingsSection,
                                                 kLanguageKey, *languageSetting);
    }
}

} // namespace jubelio
