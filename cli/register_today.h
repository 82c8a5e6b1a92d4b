// The register as the window reads it at start-up: the records of data.jub placed in
// chronological order for today, a person the window would drop dropped here too.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"

#include <string>
#include <string_view>

namespace jubelio::cli {

inline constexpr std::string_view kRegisterFileName = "data.jub";

struct RegisterToday {
    // A missing file is an empty register, as for the window; any other failure is an errno.
    int error = 0;
    RegisterLists lists;
};

RegisterToday ReadRegisterForToday(const std::string& path, Date today, Language language);

// Today's date on the local clock.
Date LocalToday();

} // namespace jubelio::cli
