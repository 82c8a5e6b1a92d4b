// SPDX-License-Identifier: GPL-3.0-or-later
// The load-backup dialog: the choice between adding and replacing, the file chooser and the help;
// its texts are the template's, in the opener's language.
#include "ui/load_backup_dlg.h"

#include "platform/file_chooser.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/backup_file_types.h"

#include <optional>
#include <string_view>
#include <utility>

namespace jubelio {

CLoadBackupDlg::CLoadBackupDlg(platform::CDialog* parent, Language language, std::string path,
                               std::size_t recordCount)
    : CDialog(IDD_LOAD_BACKUP, parent), m_language(language), m_path(std::move(path)),
      m_recordCount(recordCount) {
    SetTextLanguage(m_language);
    OnCommand(IDC_LOAD_BACKUP_HELP, [this] { OnHelp(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_ADD_TO_EXISTING, [this] { OnAddToExisting(); });
}

std::optional<LoadBackupChoice> CLoadBackupDlg::Run() {
    if (DoModal() != platform::IDOK) {
        return std::nullopt;
    }
    return LoadBackupChoice{m_path, m_addToExisting};
}

void CLoadBackupDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BACKUP_PATH, m_path);
    dx.Check(IDC_ADD_TO_EXISTING, m_addToExisting);
}

bool CLoadBackupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_recordCount == 0) {
        m_addToExisting = true;
        UpdateData(false);
        GetDlgItem(IDC_ADD_TO_EXISTING).EnableWindow(false);
    } else {
        GetDlgItem(IDC_ADD_TO_EXISTING).EnableWindow(true);
    }
    return true;
}

void CLoadBackupDlg::OnHelp() {
    std::string text(Text(TextId::kLoadBackupHelpInsert, m_language));
    text += Text(TextId::kLoadBackupHelpWhere, m_language);
    // Left out when there is nothing to add to.
    if (m_recordCount > 0) {
        text += Text(TextId::kLoadBackupHelpAddToExisting, m_language);
    }
    text += Text(TextId::kLoadBackupHelpSave, m_language);
    platform::MessageBox(this, text, Text(TextId::kCaption, m_language), platform::MB_OK);
}

// The box has already changed its state; reading the controls lets the member follow it and
// keeps a path typed but not yet confirmed.
void CLoadBackupDlg::OnAddToExisting() {
    UpdateData(true);
}

void CLoadBackupDlg::OnBrowse() {
    platform::FileChooserOptions options;
    options.mode = platform::FileChooserMode::Open;
    options.title = Text(TextId::kLoadBackupChooserTitle, m_language);
    options.filters = BackupFileFilters(m_language);
    options.defaultExtension = kBackupExtension;
    options.unusableNameMessage = UnusableFileNameMessage(m_language);
    options.mustExist = true;
    if (std::optional<std::string> chosen = platform::ChooseFile(this, options)) {
        UpdateData(true);
        m_path = *chosen;
        UpdateData(false);
    }
}

} // namespace jubelio
