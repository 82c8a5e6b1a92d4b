// SPDX-License-Identifier: GPL-3.0-or-later
// The delete confirmation: the person's texts, and the names a screen reader gives the fields
// beside the date label.
#include "ui/delete_confirm_dlg.h"

#include "platform/accessibility.h"
#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CDeleteConfirmDlg::CDeleteConfirmDlg(platform::CDialog* parent, Language language,
                                     const PersonRecord& person)
    : CDialog(IDD_DELETE_CONFIRM, parent), m_year(person.year), m_day(person.day),
      m_month(person.month), m_name(person.name), m_language(language) {
    SetTextLanguage(m_language);
}

bool CDeleteConfirmDlg::Run() {
    return DoModal() == platform::IDOK;
}

void CDeleteConfirmDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_DELETE_YEAR, m_year);
    dx.Text(IDC_DELETE_DAY, m_day);
    dx.Text(IDC_DELETE_MONTH, m_month);
    dx.Text(IDC_DELETE_NAME, m_name);
}

bool CDeleteConfirmDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The date label names the day field; the month and year fields beside it have no label.
    platform::SetAccessibleName(GetDlgItem(IDC_DELETE_MONTH),
                                Text(TextId::kPersonMonthLabel, m_language));
    platform::SetAccessibleName(GetDlgItem(IDC_DELETE_YEAR),
                                Text(TextId::kPersonYearLabel, m_language));
    return true;
}

} // namespace jubelio
