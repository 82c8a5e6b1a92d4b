// The main window's menu bar. The item texts are the template's only: the program relabels every
// item in its language before the window is first shown.
#include "res/dialog_template.h"
#include "res/resource_ids.h"

#include <array>

namespace jubelio::res {

namespace {

// clang-format off
const std::array<MenuTemplate, 1>& Menus() {
    static const std::array<MenuTemplate, 1> menus = {{
        {IDR_MAINMENU, {
            {0, "&File", {
                {ID_FILE_FIND,            "&Find…", {}, "Ctrl+F"},
                {ID_FILE_FIND_NEXT,       "Find &next", {}, "F3"},
                {ID_FILE_SAVE_BACKUP,     "&Save to backup", {}},
                {ID_FILE_LOAD_BACKUP,     "&Load Backup", {}},
                {ID_FILE_IMPORT_CONTACTS, "&Import contacts (vCard)…", {}},
                {ID_FILE_EXPORT_CALENDAR, "&Export calendar (iCalendar)…", {}},
                {ID_FILE_LANGUAGE,        "L&anguage", {}},
                {ID_FILE_EXIT,            "E&xit", {}},
            }},
            {0, "&Hjelp", {
                {ID_HELP_HELP,  "&Hjelp", {}},
                {ID_HELP_ABOUT, "&Om Jubelio", {}},
            }},
        }},
    }};
    return menus;
}
// clang-format on

} // namespace

const MenuTemplate* FindMenuTemplate(int id) {
    for (const MenuTemplate& m : Menus()) {
        if (m.id == id) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace jubelio::res
