// SPDX-License-Identifier: GPL-3.0-or-later
// Message texts about register files: the fixed parts from the text table around a path or the
// system's text.
#include "ui/file_messages.h"

#include "res/text_format.h"
#include "res/texts.h"

namespace jubelio {

// FormatText fills the text-table entry with the path and then the system's text, in that order;
// WriteErrorMessage below does the same with the write entry.
std::string ReadErrorMessage(Language language, std::string_view path,
                             std::string_view systemText) {
    return FormatText(Text(TextId::kCannotRead, language), {path, systemText});
}

std::string WriteErrorMessage(Language language, std::string_view path,
                              std::string_view systemText) {
    return FormatText(Text(TextId::kCannotWrite, language), {path, systemText});
}

std::string WriteErrorWithOldContents(Language language, std::string_view path,
                                      std::string_view systemText, std::string_view oldContentsPath,
                                      bool oldContentsBack) {
    std::string text = WriteErrorMessage(language, path, systemText);
    // With an empty oldContentsPath the result is just the write error; otherwise a blank line
    // follows, then one sentence that cites the path.
    if (!oldContentsPath.empty()) {
        text += "\n\n";
        // oldContentsBack picks the sentence: true when the file holds its old contents again,
        // false when they exist only in the copy at oldContentsPath.
        text += FormatText(
            Text(oldContentsBack ? TextId::kOldContentsBack : TextId::kOldContentsCopied, language),
            {oldContentsPath});
    }
    return text;
}

std::string RescueNotice(Language language, std::string_view rescuePath) {
    return FormatText(Text(TextId::kRescueWritten, language), {rescuePath});
}

std::string RescueFailedNotice(Language language, std::string_view systemText) {
    return FormatText(Text(TextId::kRescueFailed, language), {systemText});
}

// These questions have nothing to fill in, so the table's text is only copied into a string.
std::string ReplaceUnreadQuestion(Language language) {
    return std::string(Text(TextId::kReplaceUnread, language));
}

std::string ReplaceChangedQuestion(Language language) {
    return std::string(Text(TextId::kReplaceChanged, language));
}

std::string SettingNotStoredMessage(Language language, std::string_view path,
                                    std::string_view systemText) {
    return FormatText(Text(TextId::kSettingNotStored, language), {path, systemText});
}

std::string OriginalKeptNotice(Language language, std::string_view rescuePath) {
    return FormatText(Text(TextId::kOriginalKept, language), {rescuePath});
}

} // namespace jubelio
