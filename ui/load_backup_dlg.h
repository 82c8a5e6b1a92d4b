// The dialog that asks which backup to load, and whether it replaces the register or is added
// to it.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <cstddef>
#include <string>

namespace jubelio {

class CLoadBackupDlg : public platform::CDialog {
public:
    explicit CLoadBackupDlg(platform::CDialog* parent = nullptr);

    // Set by the opener before DoModal.
    Language m_language = Language::kEnglish;
    // The backup file as the user gave it (Windows-1252); set by the opener.
    std::string m_path;
    // 1: add the backup's records to the register, 0: replace the register.
    int m_addToExisting = 0;
    // How many persons the register holds; set by the opener. With none, adding and replacing
    // come to the same, so the choice is shown made and cannot be changed.
    std::size_t m_recordCount = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnHelp();
    void OnBrowse();
    void OnAddToExisting();
};

} // namespace jubelio
