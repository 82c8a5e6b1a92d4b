// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary between the program's UTF-8 texts and Qt's QString. Only platform/ code includes
// this header; every text that crosses into Qt or back goes through it.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace jubelio::platform {

QString ToQString(std::string_view utf8);

// The UTF-8 text of what a control holds, in Unicode normalization form C: every text typed or
// pasted is put in that form on its way in, so that the same name typed with combining marks or
// precomposed is the same name. A lone surrogate becomes U+FFFD.
std::string FromQString(const QString& text);

// The characters (code points) of a text: a surrogate pair counts one.
int CharacterCount(const QString& text);

// A window's title from its caption. Window systems show the application's name in place of an
// empty title; a blank keeps it empty.
QString WindowTitleText(std::string_view caption);

} // namespace jubelio::platform
