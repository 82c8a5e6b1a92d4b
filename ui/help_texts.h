// The texts that explain the program as a whole: the main window's help, the program help and
// the About text, each composed for a language code ('N' Norwegian, every other code English).
#pragma once

#include <string>

namespace jubelio {

// The sentence on double-clicking a name comes only when there is a name to double-click.
std::string MainWindowHelpText(char language, bool registerHasPeople);

// Ends with the feedback address, a build-time setting.
std::string ProgramHelpText(char language);

// Name and version, what the program is, the author credit (a build-time setting), and that it
// is free software.
std::string AboutText(char language);

} // namespace jubelio
