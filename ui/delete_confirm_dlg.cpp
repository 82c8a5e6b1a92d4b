// The delete confirmation: the person's texts and its labels and buttons in both languages.
#include "ui/delete_confirm_dlg.h"

#include "core/cp1252.h"
#include "res/resource_ids.h"

#include <string_view>

namespace jubelio {

using namespace jubelio::literals;

namespace {

struct Texts {
    std::string_view nameLabel;
    std::string_view dateLabel;
    std::string_view yes;
    std::string_view no;
};

const Texts& TextsFor(char language) {
    static const Texts norwegian{"Navn:", "Fødselsdato:"_cp, "&Ja", "&Nei"};
    static const Texts english{"Name:", "Date of birth:", "&Yes", "&No"};
    return language == 'N' ? norwegian : english;
}

} // namespace

CDeleteConfirmDlg::CDeleteConfirmDlg(platform::CDialog* parent)
    : CDialog(IDD_DELETE_CONFIRM, parent) {}

void CDeleteConfirmDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_DELETE_QUESTION, m_question);
    dx.Text(IDC_DELETE_YEAR, m_year);
    dx.Text(IDC_DELETE_DAY, m_day);
    dx.Text(IDC_DELETE_MONTH, m_month);
    dx.Text(IDC_DELETE_NAME, m_name);
}

bool CDeleteConfirmDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const Texts& texts = TextsFor(m_language);
    GetDlgItem(IDC_DELETE_NAME_LABEL).SetWindowText(texts.nameLabel);
    GetDlgItem(IDC_BIRTH_DATE_LABEL).SetWindowText(texts.dateLabel);
    GetDlgItem(platform::IDOK).SetWindowText(texts.yes);
    GetDlgItem(platform::IDCANCEL).SetWindowText(texts.no);
    return true;
}

} // namespace jubelio
