// The register as the window reads it at start-up: the records of data.jub placed in
// chronological order for today, a person the window would drop dropped here too.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"
#include "storage/register_session.h"

#include <string>
#include <string_view>

namespace jubelio::cli {

struct RegisterToday {
    // A missing file is an empty register, as for the window; any other failure is an errno.
    int error = 0;
    RegisterLists lists;
    // The file as it was read, for saving it again by the same rules as the window.
    RegisterSession session;
};

// data.jub in the working directory.
RegisterToday ReadRegisterForToday(Date today, Language language);

// Today's date on the local clock.
Date LocalToday();

} // namespace jubelio::cli
