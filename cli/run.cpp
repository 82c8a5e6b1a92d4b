// SPDX-License-Identifier: GPL-3.0-or-later
// Output of the modes is UTF-8; errors are one line on standard error.
#include "cli/run.h"

#include "cli/command_line.h"
#include "cli/help_text.h"
#include "cli/notification.h"
#include "cli/register_today.h"
#include "cli/save_failure.h"
#include "core/birthdays_ahead.h"
#include "core/contacts_import.h"
#include "core/outside_text.h"
#include "core/record.h"
#include "res/import_report.h"
#include "res/text_format.h"
#include "res/texts.h"
#include "storage/ics_export.h"
#include "storage/register_file.h"
#include "storage/settings_profile.h"
#include "storage/vcard_reader.h"
#include "storage/vdir_contacts.h"
#include "storage/vdir_export.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace jubelio::cli {

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

int Fail(const std::string& text) {
    std::cerr << "jubelio: " << text << "\n";
    return kFailed;
}

bool EnterDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Fail("cannot create '" + directory + "': " + error.message());
        return false;
    }
    if (chdir(directory.c_str()) != 0) {
        Fail("cannot change to '" + directory + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

bool NoSuchFolder(const std::string& directory) {
    std::error_code error;
    return !std::filesystem::exists(directory, error) && !error;
}

struct Register {
    RegisterToday read;
    Date today;
    Language language;
};

std::optional<Register> ReadRegister() {
    const std::optional<Date> today = TodayOfTheModes();
    if (!today) {
        Fail(std::string(kTodayVariable) + " is not a date YYYY-MM-DD: '" +
             ShowableText(std::getenv(kTodayVariable)) + "'");
        return std::nullopt;
    }
    const Language language = LanguageOfCode(ReadStoredLanguage());
    Register result{ReadRegisterForToday(std::string(kRegisterFileName), *today, language), *today,
                    language};
    if (result.read.error != 0) {
        Fail("cannot read " + std::string(kRegisterFileName) + ": " +
             std::strerror(result.read.error));
        return std::nullopt;
    }
    return result;
}

int RunUpcoming(int days) {
    const auto reg = ReadRegister();
    if (!reg) {
        return kFailed;
    }
    for (const std::string& line :
         UpcomingLines(reg->read.model.Lists(), reg->today, days, reg->language)) {
        std::cout << ShowableText(line) << "\n";
    }
    std::cout.flush();
    return std::cout ? 0 : kFailed;
}

void DropQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        std::cerr << "jubelio: " << message.toStdString() << "\n";
    }
}

int RunNotify(int days, int argc, char** argv) {
    const auto reg = ReadRegister();
    if (!reg) {
        return kFailed;
    }
    const RegisterLists& lists = reg->read.model.Lists();
    std::vector<ReminderEntry> entries;
    for (const UpcomingBirthday& person : UpcomingBirthdays(lists, reg->today, days)) {
        entries.push_back({std::string(ParseRecordView(lists.Record(person.index)).name), person});
    }
    if (entries.empty()) {
        return 0;
    }
    // The session bus wants an application object; a core one needs no display. Qt's own
    // warnings (its bus thread may report a reply it drops while the program ends) are not the
    // user's business: the one line on standard error is ours.
    qInstallMessageHandler(DropQtWarnings);
    QCoreApplication app(argc, argv);
    const std::string error = SendReminder(entries, reg->language);
    return error.empty() ? 0 : Fail(error);
}

int RunExport(const std::string& file, bool withMemo, std::optional<int> alarmDays) {
    const auto reg = ReadRegister();
    if (!reg) {
        return kFailed;
    }
    const CalendarExport calendar =
        ComposeCalendar(reg->read.model.Lists(), {withMemo, alarmDays}, UtcStampNow());
    // The file is the user's to name, also in a shared folder such as /tmp: a link is followed
    // only when it is the user's own.
    if (const SaveResult saved = SafeSave(file, calendar.text, LinkRule::kOwnLinksOnly);
        saved.error != 0) {
        return Fail(SaveFailureText(file, saved));
    }
    for (const std::string& name : calendar.skipped) {
        std::cerr << "jubelio: no real birthday, not exported: " << ShowableText(name) << "\n";
    }
    return 0;
}

int RunExportVdir(const std::string& folder, const EventOptions& options) {
    const auto reg = ReadRegister();
    if (!reg) {
        return kFailed;
    }
    const VdirExport exported = ExportVdir(folder, reg->read.model.Lists(), options, UtcStampNow());
    for (const std::string& path : exported.leftAlone) {
        std::cerr << "jubelio: written by another program, left as it is: " << path << "\n";
    }
    for (const std::string& name : exported.skipped) {
        std::cerr << "jubelio: no real birthday, not exported: " << ShowableText(name) << "\n";
    }
    if (exported.error == 0) {
        return 0;
    }
    switch (exported.failed) {
    case VdirExport::Step::kSave:
        return Fail(SaveFailureText(exported.failedPath, exported.save));
    case VdirExport::Step::kRemove:
        return Fail("cannot remove '" + exported.failedPath +
                    "': " + std::strerror(exported.error));
    case VdirExport::Step::kFolder:
        break;
    }
    return Fail("cannot write into '" + exported.failedPath +
                "': " + std::strerror(exported.error));
}

// Adds the contacts, saves the register when someone was added and prints the report.
int ImportAndReport(const std::vector<VCardContact>& contacts) {
    auto reg = ReadRegister();
    if (!reg) {
        return kFailed;
    }
    const ImportResult result = ImportContacts(reg->read.model, contacts);
    std::string keptCopy;
    bool nowUtf8 = false;
    if (result.added > 0) {
        const std::string& path = reg->read.session.Path();
        // The command line cannot ask: it replaces nothing it did not read, and it keeps every
        // name, in UTF-8 when the code page cannot hold one, saying so in the report.
        const SaveOutcome saved = reg->read.session.Save(
            reg->read.model.Lists(), [](SaveQuestion q) { return q == SaveQuestion::kSaveAsUtf8; });
        if (saved.step == SaveStep::kDeclined) {
            return Fail(path +
                        " was changed by another program during the import; nothing written");
        }
        if (saved.copyAsideFailed) {
            return Fail("cannot keep a copy of " + path +
                        " as it was: " + std::strerror(saved.error) + "; nothing written");
        }
        if (saved.step == SaveStep::kFailed) {
            return Fail(SaveFailureText(path, saved.write));
        }
        keptCopy = saved.keptOriginal;
        nowUtf8 = saved.nowUtf8;
    }
    std::cout << ImportReport(result, reg->language);
    if (nowUtf8) {
        std::cout << Text(TextId::kImportNowUtf8, reg->language) << "\n";
    }
    if (!keptCopy.empty()) {
        std::cout << FormatText(Text(TextId::kImportKeptCopy, reg->language), {keptCopy}) << "\n";
    }
    std::cout.flush();
    return std::cout ? 0 : kFailed;
}

int RunImport(const std::string& file) {
    const VCardFile read = ReadVCardFile(file);
    if (read.error != 0) {
        return Fail("cannot read '" + file + "': " + std::strerror(read.error));
    }
    if (!read.contacts) {
        return Fail("'" + file + "' is not a vCard file");
    }
    return ImportAndReport(*read.contacts);
}

// A file of the folder that cannot be read or is no vCard is named on standard error and the
// others are imported; one that cannot be read makes the exit status 1, as for one file.
int RunImportVdir(const std::string& folder) {
    const VdirContacts read = ReadVdirContacts(folder);
    if (read.error != 0) {
        return Fail("cannot read '" + folder + "': " + std::strerror(read.error));
    }
    bool unreadable = false;
    for (const VdirContacts::FileProblem& problem : read.problems) {
        const std::string path = folder + "/" + problem.name;
        if (problem.error != 0) {
            unreadable = true;
            std::cerr << "jubelio: cannot read '" << path << "': " << std::strerror(problem.error)
                      << "\n";
        } else {
            std::cerr << "jubelio: '" << path << "' is not a vCard file\n";
        }
    }
    const int status = ImportAndReport(read.contacts);
    return status == 0 && unreadable ? kFailed : status;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.command) {
        std::cerr << "jubelio: " << parsed.error << "\nTry 'jubelio --help'.\n";
        return kUsageError;
    }
    CommandLine command = *parsed.command;
    switch (command.mode) {
    case Mode::Help:
        std::cout << kHelpText;
        return 0;
    case Mode::Version:
        std::cout << "jubelio " << JUBELIO_VERSION << "\n";
        return 0;
    case Mode::Window:
        // Qt would abort without a display, and only after the folder had been made.
        if (!WindowHasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                              std::getenv("QT_QPA_PLATFORM"))) {
            return Fail("no display for the window: neither DISPLAY nor WAYLAND_DISPLAY is set "
                        "(--upcoming, --notify and the exports and imports need none)");
        }
        break;
    default:
        break;
    }
    // FILE names a file from where the command was started, whatever folder it works in.
    if (!command.file.empty() && (command.directory || command.userDirectory)) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::absolute(command.file, error);
        if (error) {
            return Fail("cannot find the working directory for '" + command.file +
                        "': " + error.message());
        }
        command.file = file.string();
    }
    std::optional<std::string> directory = command.directory;
    if (command.userDirectory) {
        // The per-user data folder is the one the rescue files go to.
        directory = RescueDirectory();
        if (directory->empty()) {
            return Fail("no home folder for the per-user data folder");
        }
    }
    // The reminder runs at every login, also for a user who never started the program: where
    // there is no folder there is no register, and nothing to remind of or to create.
    if (directory && command.mode == Mode::Notify && NoSuchFolder(*directory)) {
        return 0;
    }
    if (directory && !EnterDirectory(*directory)) {
        return kFailed;
    }
    switch (command.mode) {
    case Mode::Upcoming:
        return RunUpcoming(command.days);
    case Mode::Notify:
        return RunNotify(command.days, argc, argv);
    case Mode::ExportIcs:
        return RunExport(command.file, command.withMemo, command.alarmDays);
    case Mode::ImportVcard:
        return RunImport(command.file);
    case Mode::ExportVdir:
        return RunExportVdir(command.file, {command.withMemo, command.alarmDays});
    case Mode::ImportVdir:
        return RunImportVdir(command.file);
    default:
        return std::nullopt;
    }
}

} // namespace jubelio::cli
