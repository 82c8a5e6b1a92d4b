// The register as the window reads it at start-up: the records of data.jub placed in
// chronological order for today, a person the window would drop dropped here too.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"
#include "storage/file_state.h"

#include <string>
#include <string_view>

namespace jubelio::cli {

inline constexpr std::string_view kRegisterFileName = "data.jub";

struct RegisterToday {
    // A missing file is an empty register, as for the window; any other failure is an errno.
    int error = 0;
    RegisterLists lists;
    // How the file stood when read, so that a save can tell whether someone changed it since.
    FileState state;
    // The file holds lines the register does not keep; a save would drop them.
    bool linesLeftOut = false;
};

RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language);

// Today's date on the local clock.
Date LocalToday();

} // namespace jubelio::cli
