// One desktop notification through the freedesktop notification service on the session bus.
// Needs a QCoreApplication; no display.
#pragma once

#include <string>

namespace jubelio::cli {

inline constexpr const char* kAppId = "no.jubelio.Jubelio";

// Title and body in UTF-8. Returns an empty text when the service took the notification, else
// one line that says why not.
std::string SendNotification(const std::string& title, const std::string& body);

} // namespace jubelio::cli
