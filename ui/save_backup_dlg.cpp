// The save-to-backup dialog: its texts in both languages, the memo-list choice and the file
// chooser.
#include "ui/save_backup_dlg.h"

#include "core/cp1252.h"
#include "platform/file_chooser.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/backup_file_types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace jubelio {

using namespace jubelio::literals;
using platform::IDCANCEL;

namespace {

struct Texts {
    std::string_view caption;
    std::string_view prompt;
    std::string_view promptField;
    std::string_view cancel;
    std::string_view help;
    std::string_view includeMemo;
    // One line per part; the empty parts are the empty lines between the paragraphs.
    std::vector<std::string_view> helpText;
};

const Texts& TextsFor(Language language) {
    static const Texts norwegian{
        "Ta sikkerhetskopi",
        "Sett inn en diskett og press OK\n\n\n",
        "Kopier til filen:\n",
        "&Avbryt:",
        "&Hjelp",
        "&Inkluder minnebok i sikkerhetskopi",
        {"Sett inn en tom diskett i diskettstasjon A: og trykk på 'OK'.\n"_cp, "\n",
         "Med sikkerhetskopien kan dataene lastes inn igjen\n",
         "hvis det skulle skje noe med maskinens harddisk.\n", "\n",
         "Kopien kan også gi dataene til en annen som bruker jubelio.\n"_cp, "\n",
         "Når kopien gis til en annen, kan det være lurt å ikke ta med minneboken"_cp},
    };
    static const Texts english{
        "Save to backup",
        "Insert diskette in the station and press OK\n\n\n",
        "Backup to file:\n",
        "&Cancel:",
        "&Help",
        "&Include memo list in backup",
        {"Insert an empty diskette in the disk station and press the 'OK' button.\n", "\n",
         "With the backup the data can be loaded again if something goes wrong with the "
         "computer's hard disk.\n",
         "\n", "The backup can also carry the data to another user of jubelio.\n", "\n",
         "When the backup is given to another user, you may well choose not to include the "
         "memo list"},
    };
    return language == Language::kNorwegian ? norwegian : english;
}

} // namespace

CSaveBackupDlg::CSaveBackupDlg(platform::CDialog* parent) : CDialog(IDD_SAVE_BACKUP, parent) {
    OnCommand(IDC_HELP, [this] { OnHelp(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_INCLUDE_MEMO, [this] { OnIncludeMemo(); });
}

void CSaveBackupDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_BACKUP_PATH, m_path);
    dx.Check(IDC_INCLUDE_MEMO, m_includeMemo);
}

bool CSaveBackupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const Texts& texts = TextsFor(m_language);
    std::string prompt(texts.prompt);
    prompt += texts.promptField;
    GetDlgItem(IDC_SAVE_BACKUP_PROMPT).SetWindowText(prompt);
    GetDlgItem(IDC_HELP).SetWindowText(texts.help);
    GetDlgItem(IDCANCEL).SetWindowText(texts.cancel);
    GetDlgItem(IDC_INCLUDE_MEMO).SetWindowText(texts.includeMemo);
    SetWindowText(texts.caption);
    m_includeMemo = 1;
    UpdateData(false);
    return true;
}

void CSaveBackupDlg::OnHelp() {
    std::string text;
    for (std::string_view part : TextsFor(m_language).helpText) {
        text += part;
    }
    platform::MessageBox(this, text, Text(TextId::kCaption, m_language), platform::MB_OK);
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
    options.title = "Save to file";
    options.filters = BackupFileFilters(m_language);
    options.defaultExtension = kBackupExtension;
    options.unusableNameMessage = UnusableFileNameMessage(m_language);
    if (std::optional<std::string> chosen = platform::ChooseFile(this, options)) {
        m_path = *chosen;
        UpdateData(false);
    }
}

} // namespace jubelio
