// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks which backup to load, and whether it replaces the register or is added
// to it.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

#include <cstddef>
#include <optional>
#include <string>

namespace jubelio {

// What OK answered.
struct LoadBackupChoice {
    // The backup file as the user gave it.
    std::string path;
    // Add the backup's records to the register; false: replace the register.
    bool addToExisting;
};

class CLoadBackupDlg : public platform::CDialog {
public:
    // Opens with path in the file field, in language. recordCount: how many persons the register
    // holds. With none, adding and replacing come to the same, so the choice is shown made and
    // cannot be changed.
    CLoadBackupDlg(platform::CDialog* parent, Language language, std::string path,
                   std::size_t recordCount);

    // Runs the dialog: the choice after OK, nullopt after Cancel.
    std::optional<LoadBackupChoice> Run();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    using CDialog::DoModal;

    void OnHelp();
    void OnBrowse();
    void OnAddToExisting();

    Language m_language;
    std::string m_path;
    bool m_addToExisting = false;
    std::size_t m_recordCount;
};

} // namespace jubelio
