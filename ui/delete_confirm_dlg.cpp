// The delete confirmation: the person's texts and its labels and buttons in both languages.
#include "ui/delete_confirm_dlg.h"

#include "platform/accessibility.h"
#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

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
    GetDlgItem(IDC_DELETE_NAME_LABEL).SetWindowText(Text(TextId::kNameLabel, m_language));
    GetDlgItem(IDC_BIRTH_DATE_LABEL).SetWindowText(Text(TextId::kDateOfBirthLabel, m_language));
    GetDlgItem(platform::IDOK).SetWindowText(Text(TextId::kYes, m_language));
    GetDlgItem(platform::IDCANCEL).SetWindowText(Text(TextId::kNo, m_language));
    // The date label names the day field; the month and year fields beside it have no label.
    platform::SetAccessibleName(GetDlgItem(IDC_DELETE_MONTH),
                                Text(TextId::kPersonMonthLabel, m_language));
    platform::SetAccessibleName(GetDlgItem(IDC_DELETE_YEAR),
                                Text(TextId::kPersonYearLabel, m_language));
    return true;
}

} // namespace jubelio
