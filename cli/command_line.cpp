// SPDX-License-Identifier: GPL-3.0-or-later
// Options take their argument as the next word or after '='. A next word that starts with "--"
// is an option the user meant, not a name (`--export-ics --with-memo` lacks its FILE); such a
// name is given as --export-ics=--name or ./--name. DAYS is optional, so the word after
// --upcoming or --notify is taken only when it is no option; a negative number is a bad DAYS.
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace jubelio::cli {

namespace {

std::optional<int> ParseDays(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > kMaxDays) {
        return std::nullopt;
    }
    return value;
}

ParsedCommandLine Error(std::string text) {
    return {std::nullopt, std::move(text)};
}

bool LooksLikeOption(std::string_view word) {
    return word.starts_with("--");
}

bool IsNegativeNumber(std::string_view word) {
    return word.size() > 1 && word[0] == '-' && word[1] >= '0' && word[1] <= '9';
}

// The modes that take a file or a folder.
struct PathMode {
    std::string_view option;
    Mode mode;
    std::string_view needs;
};

const PathMode* PathModeOf(std::string_view word) {
    static constexpr PathMode kModes[] = {
        {"--export-ics", Mode::ExportIcs, "a file"},
        {"--import-vcard", Mode::ImportVcard, "a file"},
        {"--export-vdir", Mode::ExportVdir, "a folder"},
        {"--import-vdir", Mode::ImportVdir, "a folder"},
    };
    const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                    [word](const PathMode& m) { return m.option == word; });
    return found == std::end(kModes) ? nullptr : found;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    bool modeGiven = false;
    auto setMode = [&](Mode mode) -> bool {
        if (modeGiven) {
            return false;
        }
        modeGiven = true;
        command.mode = mode;
        return true;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view word = args[i];
        std::optional<std::string> attached;
        if (word.starts_with("--")) {
            if (const auto equals = word.find('='); equals != std::string_view::npos) {
                attached = std::string(word.substr(equals + 1));
                word = word.substr(0, equals);
            }
        }
        // The required argument of an option: attached, or the next word unless it is an option,
        // which is then named in the error.
        std::optional<std::string> optionInstead;
        auto required = [&]() -> std::optional<std::string> {
            if (attached) {
                return attached;
            }
            if (i + 1 < args.size()) {
                if (LooksLikeOption(args[i + 1])) {
                    optionInstead = args[i + 1];
                    return std::nullopt;
                }
                return args[++i];
            }
            return std::nullopt;
        };
        // The optional DAYS: attached, or the next word when it is not an option.
        auto optionalDays = [&]() -> std::optional<std::string> {
            if (attached) {
                return attached;
            }
            if (i + 1 < args.size() &&
                (!args[i + 1].starts_with("-") || IsNegativeNumber(args[i + 1]))) {
                return args[++i];
            }
            return std::nullopt;
        };
        auto missing = [&](std::string_view what) {
            std::string text = "option '" + std::string(word) + "' needs " + std::string(what);
            if (optionInstead) {
                text += ", not the option '" + *optionInstead + "'";
            }
            return Error(std::move(text));
        };
        const bool takesArgument = word == "--directory" || word == "--upcoming" ||
                                   word == "--notify" || word == "--alarm" ||
                                   PathModeOf(word) != nullptr;
        if (attached && !takesArgument) {
            return Error("option '" + std::string(word) + "' takes no argument");
        }

        if (word == "--help" || word == "-h") {
            if (!setMode(Mode::Help)) {
                return Error("only one of the modes may be given");
            }
        } else if (word == "--version") {
            if (!setMode(Mode::Version)) {
                return Error("only one of the modes may be given");
            }
        } else if (word == "--directory") {
            const auto dir = required();
            if (!dir || dir->empty()) {
                return missing("a folder");
            }
            if (command.directory || command.userDirectory) {
                return Error("only one of '--directory' and '--user-directory' may be given");
            }
            command.directory = *dir;
        } else if (word == "--user-directory") {
            if (command.directory || command.userDirectory) {
                return Error("only one of '--directory' and '--user-directory' may be given");
            }
            command.userDirectory = true;
        } else if (word == "--upcoming" || word == "--notify") {
            if (!setMode(word == "--upcoming" ? Mode::Upcoming : Mode::Notify)) {
                return Error("only one of the modes may be given");
            }
            if (const auto days = optionalDays()) {
                const auto value = ParseDays(*days);
                if (!value) {
                    return Error("DAYS must be a whole number from 0 to 366, not '" + *days + "'");
                }
                command.days = *value;
            }
        } else if (const PathMode* pathMode = PathModeOf(word)) {
            if (!setMode(pathMode->mode)) {
                return Error("only one of the modes may be given");
            }
            const auto path = required();
            if (!path || path->empty()) {
                return missing(pathMode->needs);
            }
            command.file = *path;
        } else if (word == "--with-memo") {
            command.withMemo = true;
        } else if (word == "--alarm") {
            const auto days = required();
            if (!days) {
                return Error("option '--alarm' needs DAYS");
            }
            command.alarmDays = ParseDays(*days);
            if (!command.alarmDays) {
                return Error("DAYS must be a whole number from 0 to 366, not '" + *days + "'");
            }
        } else if (word.starts_with("-")) {
            return Error("unknown option '" + std::string(word) + "'");
        } else {
            return Error("unexpected argument '" + std::string(word) + "'");
        }
    }
    const bool exports = command.mode == Mode::ExportIcs || command.mode == Mode::ExportVdir;
    if (command.withMemo && !exports) {
        return Error("'--with-memo' goes with '--export-ics' or '--export-vdir' only");
    }
    if (command.alarmDays && !exports) {
        return Error("'--alarm' goes with '--export-ics' or '--export-vdir' only");
    }
    return {command, {}};
}

bool WindowHasDisplay(const char* display, const char* waylandDisplay, const char* platform) {
    auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(display) || set(waylandDisplay)) {
        return true;
    }
    // Qt tries the platforms of a list "name:options;name" in turn; only X11 and Wayland need
    // a display server.
    std::string_view rest = set(platform) ? platform : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view name = rest.substr(0, std::min(rest.find(':'), end));
        if (!name.empty() && name != "xcb" && !name.starts_with("wayland")) {
            return true;
        }
        rest.remove_prefix(end == rest.size() ? end : end + 1);
    }
    return false;
}

} // namespace jubelio::cli
