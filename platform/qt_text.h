// The boundary between the program's Windows-1252 byte strings and Qt's QString. Only platform/
// code includes this header; every text that crosses into Qt or back goes through it.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace jubelio::platform {

// Every byte maps to exactly one character; the five bytes the code page leaves undefined map
// to the C1 controls of the same value, so that all 256 values round-trip.
QString ToQString(std::string_view cp1252);

// The Windows-1252 bytes of a text; a character the code page cannot hold becomes '?'. Callers
// that must not change a text check it with IsCp1252Text first.
std::string FromQString(const QString& text);

// Whether every character of the text has a Windows-1252 byte.
bool IsCp1252Text(const QString& text);

// A window's title from its caption. Window systems show the application's name in place of an
// empty title; a blank keeps it empty.
QString WindowTitleText(std::string_view caption);

} // namespace jubelio::platform
