// The dialog that asks where to copy the register to, and whether the memo lists go with it.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <string>

namespace jubelio {

class CSaveBackupDlg : public platform::CDialog {
public:
    explicit CSaveBackupDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;
    // The backup file as the user gave it (Windows-1252); set by the opener.
    std::string m_path;
    // 1: full records, 0: name and date only. Ticked on every opening.
    int m_includeMemo = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnHelp();
    void OnBrowse();
    void OnIncludeMemo();
};

} // namespace jubelio
