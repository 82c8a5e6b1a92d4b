// File names at the boundary between Windows-1252 text and the file system's encoding.
#include "platform/file_name.h"

#include "platform/qt_text.h"

#include <QFile>

namespace jubelio::platform {

std::string ToFileName(std::string_view text) {
    return QFile::encodeName(ToQString(text)).toStdString();
}

std::optional<std::string> FromFileName(std::string_view name) {
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    const QString decoded = QFile::decodeName(bytes);
    // Bytes that are not valid in the locale's encoding decode to replacement characters; such
    // a lossy decoding shows when the text does not encode back to the same bytes.
    if (QFile::encodeName(decoded) != bytes || !IsCp1252Text(decoded)) {
        return std::nullopt;
    }
    return FromQString(decoded);
}

} // namespace jubelio::platform
