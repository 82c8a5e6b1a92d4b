// SPDX-License-Identifier: GPL-3.0-or-later
// The save-to-backup dialog: the memo-list choice, the file chooser and the help; its texts are
// the template's, in the opener's language.
#include "ui/save_backup_dlg.h"

#include "platform/file_chooser.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/backup_file_types.h"

#include <optional>
#include <string_view>
#include <utility>

namespace jubelio {

CSaveBackupDlg::CSaveBackupDlg(platform::CDialog* parent, Language language, std::string path)
    : CDialog(IDD_SAVE_BACKUP, parent), m_language(language), m_path(std::move(path)) {
    SetTextLanguage(m_language);
    OnCommand(IDC_SAVE_BACKUP_HELP, [this] { OnHelp(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_INCLUDE_MEMO, [this] { OnIncludeMemo(); });
}

std::optional<SaveBackupChoice> CSaveBackupDlg::Run() {
    if (DoModal() != platform::IDOK) {
        return std::nullopt;
    }
    return SaveBackupChoice{m_path, m_includeMemo};
}

void CSaveBackupDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BACKUP_PATH, m_path);
    dx.Check(IDC_INCLUDE_MEMO, m_includeMemo);
}

bool CSaveBackupDlg::OnInitDialog() {
    m_includeMemo = true;
    CDialog::OnInitDialog();
    return true;
}

void CSaveBackupDlg::OnHelp() {
    platform::MessageBox(this, Text(TextId::kSaveBackupHelp, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

// The box has already changed its state; reading the controls lets the member follow it and
// keeps a path typed but not yet confirmed.
void CSaveBackupDlg::OnIncludeMemo() {
    UpdateData(true);
}

void CSaveBackupDlg::OnBrowse() {
    UpdateData(true);
    platform::FileChooserOptions options;
    options.mode = platform::FileChooserMode::SaveAs;
    options.title = Text(TextId::kSaveBackupChooserTitle, m_language);
    options.filters = BackupFileFilters(m_language);
    options.defaultExtension = kBackupExtension;
    options.unusableNameMessage = UnusableFileNameMessage(m_language);
    if (std::optional<std::string> chosen = platform::ChooseFile(this, options)) {
        m_path = *chosen;
        UpdateData(false);
    }
}

} // namespace jubelio
