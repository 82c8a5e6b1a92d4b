// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange with other programs: the contacts import and the calendar export,
// the same as the command line's, on the register this window holds, with a file chosen in the
// desktop's file chooser.
#include "core/contacts_import.h"
#include "core/outside_text.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/system_error_text.h"
#include "platform/working_directory.h"
#include "res/import_report.h"
#include "res/text_format.h"
#include "res/texts.h"
#include "storage/ics_export.h"
#include "storage/register_file.h"
#include "storage/vcard_reader.h"
#include "ui/backup_file_types.h"
#include "ui/file_messages.h"
#include "ui/register_dlg.h"

#include <optional>
#include <string>

namespace jubelio {

namespace {

constexpr std::string_view kCalendarExtension = "ics";

} // namespace

void CRegisterDlg::WithChosenFile(const platform::FileChooserOptions& options,
                                  const std::function<void(const std::string&)>& act) {
    // Without a directory to come back to, a chooser could leave data.jub out of reach. The file
    // is used before the directory is put back: its name may be relative to the folder chosen.
    const std::optional<std::string> directory = platform::GetWorkingDirectoryName();
    if (directory) {
        if (const std::optional<std::string> chosen = platform::ChooseFile(this, options)) {
            act(*chosen);
        }
    }
    PutBackDirectory(directory);
}

void CRegisterDlg::OnImportContacts() {
    platform::FileChooserOptions options;
    options.mode = platform::FileChooserMode::Open;
    options.title = Text(TextId::kImportChooserTitle, Language());
    options.filters = FileFiltersOf(TextId::kVCardFiles, "*.vcf", Language());
    options.mustExist = true;
    options.unusableNameMessage = UnusableFileNameMessage(Language());
    WithChosenFile(options, [this](const std::string& path) { ImportContactsFrom(path); });
}

void CRegisterDlg::ImportContactsFrom(const std::string& path) {
    const platform::ResolvedPath resolved = platform::ResolvePath(path);
    const VCardFile file =
        resolved.ok() ? ReadVCardFile(resolved.fileName) : VCardFile{resolved.error, {}};
    if (file.error != 0) {
        platform::MessageBox(
            this, ReadErrorMessage(Language(), path, platform::GetSystemErrorText(file.error)),
            std::nullopt, platform::MB_OK);
        return;
    }
    if (!file.contacts) {
        platform::MessageBox(this, FormatText(Text(TextId::kNotVCardFile, Language()), {path}),
                             std::nullopt, platform::MB_OK);
        return;
    }
    const ImportResult result = ImportContacts(m_model, *file.contacts);
    if (result.added > 0) {
        // Unsaved until Save, as after New.
        m_dirty = true;
        // The import places the new people by the chronological rule; in another order the list
        // is put in the order its buttons show, as a click on them would.
        if (m_model.Order() != SortOrder::kChronological) {
            RebuildLists();
        }
    }
    platform::MessageBox(this, ImportReport(result, Language()), Text(TextId::kCaption, Language()),
                         platform::MB_OK);
}

void CRegisterDlg::OnExportCalendar() {
    platform::FileChooserOptions options;
    options.mode = platform::FileChooserMode::SaveAs;
    options.title = Text(TextId::kExportChooserTitle, Language());
    options.filters = FileFiltersOf(TextId::kICalendarFiles, "*.ics", Language());
    options.defaultExtension = kCalendarExtension;
    options.unusableNameMessage = UnusableFileNameMessage(Language());
    WithChosenFile(options, [this](const std::string& path) { ExportCalendarTo(path); });
}

void CRegisterDlg::ExportCalendarTo(const std::string& path) {
    const CalendarExport calendar = ComposeCalendar(m_model.Lists(), {}, UtcStampNow());
    const platform::ResolvedPath resolved = platform::ResolvePath(path);
    SaveOutcome outcome;
    if (resolved.ok()) {
        // The file is the user's to name, also in a shared folder such as /tmp: a link is
        // followed only when it is the user's own, as the command line's export does.
        outcome.write = SafeSave(resolved.fileName, calendar.text, LinkRule::kOwnLinksOnly);
        outcome.error = outcome.write.error;
    } else {
        outcome.error = resolved.error;
    }
    if (outcome.write.linkRefused) {
        platform::MessageBox(
            this, WriteErrorMessage(Language(), path, Text(TextId::kLinkOfAnotherUser, Language())),
            std::nullopt, platform::MB_OK);
        return;
    }
    if (outcome.error != 0) {
        platform::MessageBox(this, FailedWriteMessage(path, outcome), std::nullopt,
                             platform::MB_OK);
        return;
    }
    if (!calendar.skipped.empty()) {
        std::string text(Text(TextId::kExportSkipped, Language()));
        for (const std::string& name : calendar.skipped) {
            text += "\n" + ShowableText(name);
        }
        platform::MessageBox(this, text, Text(TextId::kCaption, Language()), platform::MB_OK);
    }
}

} // namespace jubelio
