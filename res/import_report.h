// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts import's report in the user's language, for the command line and the window alike:
// the counts, then one line per contact not added, with its line in the file (and the file, for a
// folder of contacts) and its reason.
#pragma once

#include "core/contacts_import.h"
#include "core/language.h"
#include "core/outside_text.h"
#include "res/text_format.h"
#include "res/texts.h"

#include <string>

namespace jubelio {

// The text that says why a contact was not added.
inline TextId ReasonText(RefusalReason reason) {
    switch (reason) {
    case RefusalReason::NoName:
        return TextId::kRefusedNoName;
    case RefusalReason::NoBirthday:
        return TextId::kRefusedNoBirthday;
    case RefusalReason::BadBirthday:
        return TextId::kRefusedBadBirthday;
    case RefusalReason::NoEnd:
        return TextId::kRefusedNoEnd;
    case RefusalReason::NameUnreadable:
        return TextId::kRefusedNameUnreadable;
    case RefusalReason::ControlCharacter:
        return TextId::kRefusedControlCharacter;
    case RefusalReason::NameNotHeld:
        break;
    }
    return TextId::kRefusedNameNotHeld;
}

// In UTF-8 without control characters.
inline std::string ImportReport(const ImportResult& result, Language language) {
    std::string report;
    auto text = [language](TextId id) { return std::string(Text(id, language)); };
    report += FormatText(text(TextId::kImportAdded), {std::to_string(result.added)}) + "\n";
    report +=
        FormatText(text(TextId::kImportAlreadyThere), {std::to_string(result.alreadyThere)}) + "\n";
    if (!result.refused.empty()) {
        report += text(TextId::kImportNotAdded);
        for (const Refusal& refusal : result.refused) {
            report += "  " + (refusal.name.empty() ? std::string("-") : ShowableText(refusal.name));
            if (refusal.line > 0) {
                report +=
                    refusal.file.empty()
                        ? FormatText(text(TextId::kImportLine), {std::to_string(refusal.line)})
                        : FormatText(text(TextId::kImportLineInFile),
                                     {std::to_string(refusal.line), ShowableText(refusal.file)});
            }
            report += ": " + FormatText(text(ReasonText(refusal.reason)),
                                        {CodePointName(refusal.character)});
            report += "\n";
        }
    }
    return report;
}

} // namespace jubelio
