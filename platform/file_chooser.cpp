// The file choosers over QFileDialog.
#include "platform/file_chooser.h"

#include "platform/dialog.h"
#include "platform/file_name.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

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

std::string WithDefaultExtension(std::string path, const std::string& extension) {
    const std::size_t nameStart = path.find_last_of('/') + 1; // npos + 1 == 0
    if (!extension.empty() && nameStart < path.size() &&
        path.find('.', nameStart) == std::string::npos) {
        path += "." + extension;
    }
    return path;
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

    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().constFirst());
        if (std::optional<std::string> text = FromFileName(chosen.toStdString())) {
            return text;
        }
        MessageBox(owner, options.unusableNameMessage, "", MB_OK | MB_ICONWARNING);
    }
}

} // namespace

std::optional<std::string> ChooseFile(CDialog* owner, const FileChooserOptions& options) {
    const std::optional<std::string> answer =
        Script() ? Script()(owner, options) : AskUser(owner, options);
    if (!answer || answer->empty()) {
        return std::nullopt;
    }
    const std::string path = WithDefaultExtension(*answer, options.defaultExtension);
    const QFileInfo file(ToQString(path));
    const QString fullPath = file.absoluteFilePath();
    const QString folder = file.absolutePath();
    QDir::setCurrent(folder);
    return FromFileName(QFile::encodeName(fullPath).toStdString());
}

void SetFileChooserScriptForTesting(FileChooserScript script) {
    Script() = std::move(script);
}

} // namespace jubelio::platform
