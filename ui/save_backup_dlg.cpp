// The save-to-backup dialog: its texts in both languages, the memo-list choice and the file
// chooser.
#include "ui/save_backup_dlg.h"
#include "ui/refused_input.h"

#include "platform/file_chooser.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/backup_file_types.h"

#include <optional>
#include <string_view>

namespace jubelio {

using platform::IDCANCEL;

CSaveBackupDlg::CSaveBackupDlg(platform::CDialog* parent) : CDialog(IDD_SAVE_BACKUP, parent) {
    SayWhyPastesAreRefused(*this, m_language, {IDC_BACKUP_PATH});
    OnCommand(IDC_SAVE_BACKUP_HELP, [this] { OnHelp(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_INCLUDE_MEMO, [this] { OnIncludeMemo(); });
}

void CSaveBackupDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BACKUP_PATH, m_path);
    dx.Check(IDC_INCLUDE_MEMO, m_includeMemo);
}

bool CSaveBackupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_SAVE_BACKUP_PROMPT).SetWindowText(Text(TextId::kSaveBackupPrompt, m_language));
    GetDlgItem(IDC_SAVE_BACKUP_HELP).SetWindowText(Text(TextId::kHelp, m_language));
    GetDlgItem(IDCANCEL).SetWindowText(Text(TextId::kBackupCancel, m_language));
    GetDlgItem(IDC_INCLUDE_MEMO).SetWindowText(Text(TextId::kSaveBackupIncludeMemo, m_language));
    SetWindowText(Text(TextId::kSaveBackupCaption, m_language));
    m_includeMemo = 1;
    UpdateData(false);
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
