// The memo entry dialog: its texts in both languages, the '#' check, the remove button and the
// help text.
#include "ui/memo_entry_dlg.h"

#include "core/cp1252.h"
#include "core/record.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/memo_text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace jubelio {

using namespace jubelio::literals;
using platform::IDCANCEL;

namespace {

// Cited by the help text while the person has no name of two characters or more.
constexpr std::string_view kExampleName = "Kari";

struct Texts {
    std::string_view caption;
    std::string_view remove;
    std::string_view help;
    std::string_view cancel;
    std::string_view keyLabel;
    std::string_view commentLabel;
    std::string_view hashRefused;
    std::string_view tooShort;
    // The help text around the cited name.
    std::vector<std::string_view> helpBeforeName;
    std::vector<std::string_view> helpAfterName;
};

const Texts& TextsFor(Language language) {
    static const Texts norwegian{
        "Legg inn data i minnebok",
        "&Fjern",
        "&Hjelp",
        "&Avbryt",
        "År:"_cp,
        "Kommentar:",
        "Minneboken kan ikke inneholde skigard ('#')",
        "Minneboken tar ikke vare på et så kort element.\n"_cp
        "Feltene År og Kommentar må til sammen ha minst to tegn."_cp,
        {"Her kan du skrive inn for eksempel et årstall og en setning i minneboken.\n"_cp,
         "Setningen og årstallet havner i en liste for den valgte personen.\n"_cp,
         "Det er en slik liste for hver person.\n\n",
         "Vil du for eksempel huske at du ga en vase i bursdagsgave til\n"},
        {" i 1998, skriver du 1998 i øverste felt\n"_cp,
         "og Vase i nederste felt og trykker på OK\n\n"_cp,
         "Det øverste feltet er en sorteringsnøkkel for listen, og et årstall er bare et forslag,\n"_cp,
         "du kan bruke hvilket ord du vil i dette feltet."_cp},
    };
    static const Texts english{
        "Insert data in memo list",
        "&Delete",
        "&Help",
        "&Cancel",
        "Year:",
        "Comment:",
        "The Memo list cannot contain any hash ('#') characters",
        "The memo list does not keep so short an element.\n"
        "The Year and Comment fields must together hold at least two characters.",
        {"Insert date of the year and a short sentence for what you want to remember.\n",
         "The system puts that date and text into a list attached to each person's record.\n",
         "If you for example want to remember that you gave a vase in birthday present to\n"},
        {" in 1998, you write 1998 in the upper field\n",
         "and Vase in the lower field, and then press the OK button\n\n",
         "The upper field is actually a sort key for the list, and the use of a year is only a "
         "suggestion.\n",
         "You may use any single word or number as input in the upper field"},
    };
    return language == Language::kNorwegian ? norwegian : english;
}

} // namespace

std::string MemoEntryHelpText(std::string_view name, Language language) {
    const Texts& texts = TextsFor(language);
    std::string text;
    for (std::string_view part : texts.helpBeforeName) {
        text += part;
    }
    // A name still being typed may be longer than a stored one; the help cites what a stored
    // name can hold.
    text += name.size() >= 2 ? name.substr(0, kMaxNameLength) : kExampleName;
    for (std::string_view part : texts.helpAfterName) {
        text += part;
    }
    return text;
}

CMemoEntryDlg::CMemoEntryDlg(platform::CDialog* parent) : CDialog(IDD_MEMO_ENTRY, parent) {
    OnCommand(IDC_HELP, [this] { OnHelp(); });
    OnCommand(IDC_MEMO_DELETE, [this] { OnRemove(); });
}

void CMemoEntryDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_MEMO_KEY, m_key);
    dx.Text(IDC_MEMO_COMMENT, m_comment);
    dx.Text(IDC_MEMO_NAME, m_name);
}

bool CMemoEntryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const Texts& texts = TextsFor(m_language);
    GetDlgItem(IDC_MEMO_DELETE).SetWindowText(texts.remove);
    GetDlgItem(IDC_HELP).SetWindowText(texts.help);
    GetDlgItem(IDCANCEL).SetWindowText(texts.cancel);
    GetDlgItem(IDC_MEMO_KEY_LABEL).SetWindowText(texts.keyLabel);
    GetDlgItem(IDC_MEMO_COMMENT_LABEL).SetWindowText(texts.commentLabel);
    SetWindowText(texts.caption);
    // Only an entry with a comment can be removed from here; a new entry never can.
    GetDlgItem(IDC_MEMO_DELETE).ShowWindow(!m_comment.empty());
    return true;
}

void CMemoEntryDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // '#' separates the parts of a person record, so it may stand in neither text.
    if (m_comment.find('#') != std::string::npos || m_key.find('#') != std::string::npos) {
        platform::MessageBox(this, TextsFor(m_language).hashRefused, "",
                             platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    // The comment field takes several lines; a line break in a record would split it in two when
    // the register file is read again. The key is treated alike, whatever way text reached it.
    std::string key = LineBreaksToBlanks(m_key);
    std::string comment = LineBreaksToBlanks(m_comment);
    // An entry that reading the register would skip would be shown and saved, then lost.
    if (!MemoEntryReadsBack(ComposeMemoEntry(key, comment))) {
        platform::MessageBox(this, TextsFor(m_language).tooShort, "",
                             platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    m_key = std::move(key);
    m_comment = std::move(comment);
    EndDialog(platform::IDOK);
}

void CMemoEntryDlg::OnCancel() {
    m_remove = false;
    CDialog::OnCancel();
}

void CMemoEntryDlg::OnRemove() {
    m_remove = true;
    EndDialog(IDCANCEL);
}

void CMemoEntryDlg::OnHelp() {
    platform::MessageBox(this, MemoEntryHelpText(m_name, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

} // namespace jubelio
