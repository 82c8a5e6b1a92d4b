// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that report a register file that could not be read or written, and where the register
// went when the save on closing failed, in the language asked for.
#pragma once

#include "core/language.h"

#include <string>
#include <string_view>

namespace jubelio {

// Prefix, the path as the user gave it, an empty line, the system's text for the failure.
std::string ReadErrorMessage(Language language, std::string_view path, std::string_view systemText);
std::string WriteErrorMessage(Language language, std::string_view path,
                              std::string_view systemText);
// The same, and after a failed write in place, where the file's old contents are
// (`oldContentsPath`, empty when no copy was kept) and whether the file holds them again.
std::string WriteErrorWithOldContents(Language language, std::string_view path,
                                      std::string_view systemText, std::string_view oldContentsPath,
                                      bool oldContentsBack);

// Tells where the rescue file is and how to load it again.
std::string RescueNotice(Language language, std::string_view rescuePath);

// The rescue file could not be written either: the changes are lost, and why.
std::string RescueFailedNotice(Language language, std::string_view systemText);

// Yes/No questions before a save replaces data.jub: the file could not be read at start-up, or
// another program has changed it since this window read or wrote it.
std::string ReplaceUnreadQuestion(Language language);
std::string ReplaceChangedQuestion(Language language);

// The register was saved but the language setting could not be stored in the profile at path.
std::string SettingNotStoredMessage(Language language, std::string_view path,
                                    std::string_view systemText);

// data.jub held lines the program does not keep; the file as it was is at rescuePath.
std::string OriginalKeptNotice(Language language, std::string_view rescuePath);

} // namespace jubelio
