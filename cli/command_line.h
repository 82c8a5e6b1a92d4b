// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: which mode to run, in which folder, with which arguments. Parsing
// needs no Qt and no display, so that --help and errors answer before any window could start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace jubelio::cli {

enum class Mode {
    Window,
    Help,
    Version,
    Upcoming,
    Notify,
    ExportIcs,
    ImportVcard,
    ExportVdir,
    ImportVdir
};

inline constexpr int kDefaultDays = 14;
inline constexpr int kMaxDays = 366;

struct CommandLine {
    Mode mode = Mode::Window;
    // The folder to work in (created when missing); none means the working directory.
    std::optional<std::string> directory;
    bool userDirectory = false;
    int days = kDefaultDays;
    // The FILE of --export-ics and --import-vcard, the DIR of --export-vdir and --import-vdir.
    std::string file;
    bool withMemo = false;
    // With --export-ics or --export-vdir: an alarm this many days before each birthday, at 09:00.
    std::optional<int> alarmDays;
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    // One short line when `command` is empty.
    std::string error;
};

// The arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether the window can find somewhere to show itself, from the values of DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM (null when unset): a display server is named, or
// QT_QPA_PLATFORM lists a platform that needs none (offscreen, minimal, eglfs, vnc, ...).
bool WindowHasDisplay(const char* display, const char* waylandDisplay, const char* platform);

} // namespace jubelio::cli
