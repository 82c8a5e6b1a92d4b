// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers over QFileDialog.
#include "platform/file_chooser.h"

#include "platform/dialog.h"
#include "platform/file_name.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace jubelio::platform {

namespace {

FileChooserScript& Script() {
    static FileChooserScript script;
    return script;
}

// "label (patterns)", the form QFileDialog reads. On Linux "*.*" would only match names with a
// dot, so the pattern that means every file becomes "*".
QString QtFilter(const FileFilter& filter) {
    QStringList patterns;
    for (const QString& part : ToQString(filter.pattern).split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    return ToQString(filter.label) + QLatin1String(" (") + patterns.join(u' ') + u')';
}

// On file-system bytes; '/' and '.' are the same byte in every encoding a Linux locale uses.
std::string WithDefaultExtension(std::string fileName, const std::string& extension) {
    const std::size_t nameStart = fileName.find_last_of('/') + 1; // npos + 1 == 0
    if (!extension.empty() && nameStart < fileName.size() &&
        fileName.find('.', nameStart) == std::string::npos) {
        fileName.append(".").append(extension);
    }
    return fileName;
}

// Moves the working directory to the chosen file's folder (file-system bytes) and gives the path
// by which the program names the file; nullopt when it cannot name it.
std::optional<std::string> Adopt(const std::string& chosen, const std::string& extension) {
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::absolute(WithDefaultExtension(chosen, extension), error)
            .lexically_normal();
    if (error) {
        return std::nullopt;
    }
    if (std::optional<std::string> path = FromFileName(file.native())) {
        // The full path leads to the file wherever the working directory is.
        std::filesystem::current_path(file.parent_path(), error);
        return path;
    }
    // The name alone leads to the file once its folder is the working directory. A name that
    // looks like a drive letter and colon would be read as one; "./" keeps it a file.
    std::optional<std::string> name = FromFileName(file.filename().native());
    if (!name) {
        return std::nullopt;
    }
    std::filesystem::current_path(file.parent_path(), error);
    if (error) {
        return std::nullopt;
    }
    if (name->size() >= 2 && (*name)[1] == ':') {
        name->insert(0, "./");
    }
    return name;
}

void RefuseName(CDialog* owner, const FileChooserOptions& options) {
    MessageBox(owner, options.unusableNameMessage, "", MB_OK | MB_ICONWARNING);
}

std::optional<std::string> AskUser(CDialog* owner, const FileChooserOptions& options) {
    QWidget* parent = owner != nullptr ? owner->Window() : nullptr;
    if (parent == nullptr) {
        parent = QApplication::activeModalWidget();
    }
    QFileDialog dialog(parent, ToQString(options.title));
    dialog.setAcceptMode(options.mode == FileChooserMode::SaveAs ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
    dialog.setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters;
    for (const FileFilter& filter : options.filters) {
        filters << QtFilter(filter);
    }
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.constFirst());
    }
    dialog.setDefaultSuffix(ToQString(options.defaultExtension));

    // The same chooser opens again after a refusal, in the folder the user had reached.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().constFirst());
        if (std::optional<std::string> path =
                Adopt(chosen.toStdString(), options.defaultExtension)) {
            return path;
        }
        RefuseName(owner, options);
    }
}

} // namespace

std::optional<std::string> ChooseFile(CDialog* owner, const FileChooserOptions& options) {
    if (!Script()) {
        return AskUser(owner, options);
    }
    for (;;) {
        const std::optional<std::string> answer = Script()(owner, options);
        if (!answer || answer->empty()) {
            return std::nullopt;
        }
        if (std::optional<std::string> path = Adopt(*answer, options.defaultExtension)) {
            return path;
        }
        RefuseName(owner, options);
    }
}

void SetFileChooserScriptForTesting(FileChooserScript script) {
    Script() = std::move(script);
}

} // namespace jubelio::platform
