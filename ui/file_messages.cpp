// Message texts about register files: the fixed parts from the text table around a path or the
// system's text.
#include "ui/file_messages.h"

#include "res/texts.h"

namespace jubelio {

namespace {

std::string Compose(std::string_view prefix, std::string_view path, std::string_view systemText) {
    std::string text(prefix);
    text += path;
    text += "\n\n";
    text += systemText;
    return text;
}

} // namespace

std::string ReadErrorMessage(Language language, std::string_view path,
                             std::string_view systemText) {
    return Compose(Text(TextId::kCannotRead, language), path, systemText);
}

std::string WriteErrorMessage(Language language, std::string_view path,
                              std::string_view systemText) {
    return Compose(Text(TextId::kCannotWrite, language), path, systemText);
}

std::string WriteErrorWithOldContents(Language language, std::string_view path,
                                      std::string_view systemText, std::string_view oldContentsPath,
                                      bool oldContentsBack) {
    std::string text = WriteErrorMessage(language, path, systemText);
    if (!oldContentsPath.empty()) {
        text += "\n\n";
        text +=
            Text(oldContentsBack ? TextId::kOldContentsBack : TextId::kOldContentsCopied, language);
        text += oldContentsPath;
    }
    return text;
}

std::string RescueNotice(Language language, std::string_view rescuePath) {
    std::string text(Text(TextId::kRescueWritten, language));
    text += rescuePath;
    text += Text(TextId::kRescueLoadAgain, language);
    return text;
}

std::string RescueFailedNotice(Language language, std::string_view systemText) {
    std::string text(Text(TextId::kRescueFailed, language));
    text += systemText;
    return text;
}

std::string ReplaceUnreadQuestion(Language language) {
    return std::string(Text(TextId::kReplaceUnread, language));
}

std::string ReplaceChangedQuestion(Language language) {
    return std::string(Text(TextId::kReplaceChanged, language));
}

std::string SettingNotStoredMessage(Language language, std::string_view path,
                                    std::string_view systemText) {
    return Compose(Text(TextId::kSettingNotStored, language), path, systemText);
}

std::string OriginalKeptNotice(Language language, std::string_view rescuePath) {
    std::string text(Text(TextId::kOriginalKept, language));
    text += rescuePath;
    return text;
}

} // namespace jubelio
