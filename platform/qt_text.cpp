// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 <-> QString.
#include "platform/qt_text.h"

#include "core/unicode_text.h"

namespace jubelio::platform {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    // Qt would write '?' for a half of a surrogate pair that has no other half.
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            if (whole.isNull()) {
                whole = text;
            }
            whole[i] = QChar::ReplacementCharacter;
        }
    }
    return ToNfc((whole.isNull() ? text : whole).toStdString());
}

int CharacterCount(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a pair belongs to the character its first half started.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

QString WindowTitleText(std::string_view caption) {
    return caption.empty() ? QStringLiteral(" ") : ToQString(caption);
}

} // namespace jubelio::platform
