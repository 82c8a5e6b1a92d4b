// The load-backup dialog: its texts in both languages, the choice between adding and replacing,
// and the file chooser.
#include "ui/load_backup_dlg.h"

#include "core/cp1252.h"
#include "platform/file_chooser.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/backup_file_types.h"

#include <optional>
#include <string_view>

namespace jubelio {

using namespace jubelio::literals;
using platform::IDCANCEL;

namespace {

struct Texts {
    std::string_view prompt;
    std::string_view promptField;
    std::string_view cancel;
    std::string_view help;
    std::string_view addToExisting;
    std::string_view chooserTitle;
    std::string_view helpInsert;
    std::string_view helpWhere;
    std::string_view helpAddToExisting; // left out when there is nothing to add to
    std::string_view helpSave;
};

const Texts& TextsFor(Language language) {
    static const Texts norwegian{
        "Sett inn en disketten med sikkerhetskpi og press OK\n\n\n",
        "Diskett stasjon:\n",
        "&Avbryt:",
        "&Hjelp",
        "&Legg til eksisterende data",
        "Last sikkerhetskopi fra fil",
        "Sett inn disketten med sikkerhetskopien i\n"
        "diskettstasjon A: og trykk OK.\n\n",
        "Dataene ligger på en fil med navn 'data.jub'\n\n"_cp,
        "Er 'Legg til eksisterende data' krysset av, brukes både\n"
        "sikkerhetskopien og de eksisterende dataene. Ellers slettes\n"
        "alle eksisterende data før sikkerhetskopien lastes inn.\n\n"_cp,
        "Dataene lagres ikke permanent før du trykker på 'Lagre'.\n"_cp,
    };
    static const Texts english{
        "Insert the backup diskette in the station and press OK\n\n\n",
        "Disk station:\n",
        "&Cancel:",
        "&Help",
        "&Add to existing data",
        "Load backup file",
        "Insert backup diskette and press OK button\n\n",
        "The data are located on a file named 'data.jub'\n\n",
        "If 'Add to existing data' is ticked, both the backup and the\n"
        "existing data are used. Otherwise all existing data are deleted\n"
        "before the backup is loaded.\n\n",
        "The data are not stored permanently until the Save button is pressed.\n",
    };
    return language == Language::kNorwegian ? norwegian : english;
}

} // namespace

CLoadBackupDlg::CLoadBackupDlg(platform::CDialog* parent) : CDialog(IDD_LOAD_BACKUP, parent) {
    OnCommand(IDC_LOAD_BACKUP_HELP, [this] { OnHelp(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_ADD_TO_EXISTING, [this] { OnAddToExisting(); });
}

void CLoadBackupDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BACKUP_PATH, m_path);
    dx.Check(IDC_ADD_TO_EXISTING, m_addToExisting);
}

bool CLoadBackupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const Texts& texts = TextsFor(m_language);
    std::string prompt(texts.prompt);
    prompt += texts.promptField;
    GetDlgItem(IDC_LOAD_BACKUP_PROMPT).SetWindowText(prompt);
    GetDlgItem(IDC_LOAD_BACKUP_HELP).SetWindowText(texts.help);
    GetDlgItem(IDCANCEL).SetWindowText(texts.cancel);
    GetDlgItem(IDC_ADD_TO_EXISTING).SetWindowText(texts.addToExisting);
    if (m_recordCount == 0) {
        m_addToExisting = 1;
        UpdateData(false);
        GetDlgItem(IDC_ADD_TO_EXISTING).EnableWindow(false);
    } else {
        GetDlgItem(IDC_ADD_TO_EXISTING).EnableWindow(true);
    }
    return true;
}

void CLoadBackupDlg::OnHelp() {
    const Texts& texts = TextsFor(m_language);
    std::string text(texts.helpInsert);
    text += texts.helpWhere;
    if (m_recordCount > 0) {
        text += texts.helpAddToExisting;
    }
    text += texts.helpSave;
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
    options.title = TextsFor(m_language).chooserTitle;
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
