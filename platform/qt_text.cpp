// Windows-1252 <-> QString, one character per byte both ways.
#include "platform/qt_text.h"

#include "core/cp1252.h"

namespace jubelio::platform {

QString ToQString(std::string_view cp1252) {
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252) {
        // Every code point of the code page lies in the Basic Multilingual Plane.
        text.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)))));
    }
    return text;
}

std::string FromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        int byte = CodePointToCp1252(c.unicode());
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte)));
    }
    return bytes;
}

bool IsCp1252Text(const QString& text) {
    for (QChar c : text) {
        if (CodePointToCp1252(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

QString WindowTitleText(std::string_view caption) {
    return caption.empty() ? QStringLiteral(" ") : ToQString(caption);
}

} // namespace jubelio::platform
