// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks where to copy the register to, and whether the memo lists go with it.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <optional>
#include <string>

namespace jubelio {

// What OK answered.
struct SaveBackupChoice {
    // The backup file as the user gave it.
    std::string path;
    // Full records; false: name and date only.
    bool includeMemo;
};

class CSaveBackupDlg : public platform::CDialog {
public:
    // Opens with path in the file field and the memo lists ticked, in language.
    CSaveBackupDlg(platform::CDialog* parent, Language language, std::string path);

    // Runs the dialog: the choice after OK, nullopt after Cancel.
    std::optional<SaveBackupChoice> Run();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    void OnHelp();
    void OnBrowse();
    void OnIncludeMemo();

    Language m_language;
    std::string m_path;
    // Ticked on every opening.
    bool m_includeMemo = true;
};

} // namespace jubelio
