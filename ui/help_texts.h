// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that explain the program as a whole: the main window's help, the program help and
// the About text, each composed in the language asked for.
#pragma once

#include "core/language.h"
#include <string>

namespace jubelio {

// The sentence on double-clicking a name comes only when there is a name to double-click.
std::string MainWindowHelpText(Language language, bool registerHasPeople);

// A paragraph on each of the File menu's Find, contacts import and calendar export, which the
// main window's help shows after MainWindowHelpText.
std::string MainWindowCommandsHelpText(Language language);

// Ends with the feedback address, a build-time setting.
std::string ProgramHelpText(Language language);

// Name and version, what the program is, the author credit (a build-time setting), and that it
// is free software.
std::string AboutText(Language language);

} // namespace jubelio
