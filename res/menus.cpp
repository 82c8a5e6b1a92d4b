// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar; every text is shown in the window's language.
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/texts.h"

#include <array>

namespace jubelio::res {

namespace {

// clang-format off
const std::array<MenuTemplate, 1>& Menus() {
    // Built on the first call and kept until the program ends, so the pointer FindMenuTemplate
    // hands out stays valid. Entries hold TextIds rather than strings, so no language is fixed
    // here; top-level popups carry id 0 because they issue no command, and a fourth string such as
    // "Ctrl+F" is the shortcut shown beside an item.
    static const std::array<MenuTemplate, 1> menus = {{
        {IDR_MAINMENU, {
            {0, TextId::kMenuFile, {
                {ID_FILE_FIND,            TextId::kMenuFind, {}, "Ctrl+F"},
                {ID_FILE_FIND_NEXT,       TextId::kMenuFindNext, {}, "F3"},
                {ID_FILE_SAVE_BACKUP,     TextId::kMenuSaveBackup, {}},
                {ID_FILE_LOAD_BACKUP,     TextId::kMenuLoadBackup, {}},
                {ID_FILE_IMPORT_CONTACTS, TextId::kMenuImportContacts, {}},
                {ID_FILE_EXPORT_CALENDAR, TextId::kMenuExportCalendar, {}},
                {ID_FILE_LANGUAGE,        TextId::kMenuLanguage, {}},
                {ID_FILE_EXIT,            TextId::kMenuExit, {}},
            }},
            {0, TextId::kMenuHelp, {
                {ID_HELP_HELP,  TextId::kMenuHelpHelp, {}},
                {ID_HELP_ABOUT, TextId::kMenuAbout, {}},
            }},
        }},
    }};
    return menus;
}
// clang-format on

} // namespace

// Walks the templates in order and returns the first with a matching id; any id without a
// template, anything but IDR_MAINMENU (133) here, gives nullptr.
const MenuTemplate* FindMenuTemplate(int id) {
    for (const MenuTemplate& m : Menus()) {
        if (m.id == id) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace jubelio::res
