// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start before any window: answers the command line and runs the modes that need
// no display. Only the window case is left to the caller.
#pragma once

#include <optional>

namespace jubelio::cli {

// The exit status when the command line is answered here; nullopt when the window is to run,
// in which case the working directory is already the one the command line asked for.
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace jubelio::cli
