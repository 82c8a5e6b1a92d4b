// SPDX-License-Identifier: GPL-3.0-or-later
// Ending by a signal (SIGTERM at logout, SIGHUP, SIGINT): the program gets the chance to close
// its window the ordinary way, so that nothing unsaved is lost.
#pragma once

#include <functional>

namespace jubelio::platform {

// From now on SIGTERM, SIGHUP and SIGINT no longer end the process; instead onSignal runs in
// the event loop (of whatever dialog is running) soon after the signal. Signals that arrive
// while onSignal runs are dropped: ending is already under way. Call once the application
// object exists; a later call replaces the callback.
void InstallTerminationHandler(std::function<void()> onSignal);

} // namespace jubelio::platform
