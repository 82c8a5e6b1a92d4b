// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that copy the register to a backup file and load it back.
#include "platform/message_box.h"
#include "platform/working_directory.h"
#include "res/texts.h"
#include "ui/load_backup_dlg.h"
#include "ui/register_dlg.h"
#include "ui/save_backup_dlg.h"

#include <optional>
#include <string>

namespace jubelio {

namespace {

constexpr std::string_view kDefaultBackupPath = "A:\\data.jub";

} // namespace

void CRegisterDlg::PutBackDirectory(const std::optional<std::string>& directory) {
    if (!directory || !platform::SetWorkingDirectoryName(*directory)) {
        platform::MessageBox(this,
                             Text(TextId::kCannotChangeDirectory, jubelio::Language::kEnglish),
                             std::nullopt, platform::MB_OK);
    }
}

void CRegisterDlg::OnSaveBackup() {
    CSaveBackupDlg dlg(this, Language(), std::string(kDefaultBackupPath));
    const std::optional<std::string> directory = platform::GetWorkingDirectoryName();
    if (directory) {
        UpdateData(true);
    }
    if (const std::optional<SaveBackupChoice> choice = dlg.Run()) {
        UpdateData(false);
        WriteRegisterFile(choice->path, !choice->includeMemo);
    }
    PutBackDirectory(directory);
}

void CRegisterDlg::OnLoadBackup() {
    CLoadBackupDlg dlg(this, Language(), std::string(kDefaultBackupPath), m_model.Count());
    UpdateData(true);
    const std::optional<std::string> directory = platform::GetWorkingDirectoryName();
    // Without a directory to come back to, a chooser could leave data.jub out of reach.
    if (directory) {
        if (const std::optional<LoadBackupChoice> choice = dlg.Run()) {
            m_dirty = true;
            UpdateData(false);
            ReadRegisterFile(choice->path, !choice->addToExisting);
        }
    }
    PutBackDirectory(directory);
}

} // namespace jubelio
