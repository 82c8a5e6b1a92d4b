// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric ids of the program's resources: dialog templates, controls, menu commands, icon,
// picture and strings. Dialogs address their controls by these numbers.
#pragma once

namespace jubelio {

// The OK and Cancel buttons; their ids are also the results of a dialog ended by them, as the
// platform layer gives them (platform/ids.h).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// A control without an id of its own (a frame, an icon, a label nobody addresses).
inline constexpr int IDC_STATIC = -1;

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;       // CAboutDlg
inline constexpr int IDD_REGISTER = 102;       // CRegisterDlg, the main window
inline constexpr int IDD_DELETE_CONFIRM = 129; // CDeleteConfirmDlg
inline constexpr int IDD_PERSON = 130;         // CPersonDlg
inline constexpr int IDD_MEMO_ENTRY = 131;     // CMemoEntryDlg
inline constexpr int IDD_QUIT = 132;           // CQuitDlg
inline constexpr int IDD_SAVE_BACKUP = 135;    // CSaveBackupDlg
inline constexpr int IDD_LOAD_BACKUP = 136;    // CLoadBackupDlg
inline constexpr int IDD_LANGUAGE = 142;       // CLanguageDlg
inline constexpr int IDD_UNDO_ALL = 145;       // CUndoAllDlg
inline constexpr int IDD_FIND = 146;           // CFindDlg

// Other resources.
inline constexpr int IDI_JUBELIO = 128;  // the program's icon
inline constexpr int IDR_MAINMENU = 133; // the main window's menu bar
inline constexpr int IDB_PICTURE = 139;  // the cake picture of the main window
inline constexpr int IDS_ABOUTBOX = 101; // "&About Jubelio..." of the system menu

// Commands of the main window's menu bar.
inline constexpr int ID_FILE_SAVE_BACKUP = 32771;
inline constexpr int ID_FILE_LOAD_BACKUP = 32772;
inline constexpr int ID_FILE_EXIT = 32773;
inline constexpr int ID_HELP_HELP = 32774;
inline constexpr int ID_HELP_ABOUT = 32775;
inline constexpr int ID_FILE_LANGUAGE = 32776;
inline constexpr int ID_FILE_FIND = 32777;
inline constexpr int ID_FILE_FIND_NEXT = 32778;
inline constexpr int ID_FILE_IMPORT_CONTACTS = 32779;
inline constexpr int ID_FILE_EXPORT_CALENDAR = 32780;

// The About entry appended to the system menu (its low four bits are clear, as system commands
// require).
inline constexpr int IDM_ABOUTBOX = 16;

// The controls, one namespace per dialog: ids repeat across dialogs (1003 is a different button
// in the main window, the person dialog and the memo entry dialog), so each name says whose
// control it is.
namespace ids {

// Main window (102).
namespace register_window {
inline constexpr int IDC_DISPLAY_LIST = 1000;
inline constexpr int IDC_RECORD_STORE = 1001;
inline constexpr int IDC_NEW = 1002;
inline constexpr int IDC_DELETE = 1003;
inline constexpr int IDC_EDIT = 1004;
inline constexpr int IDC_SAVE = 1005;
inline constexpr int IDC_EXIT = 1006;
inline constexpr int IDC_CLOCK_DAY = 1008;
inline constexpr int IDC_CLOCK_YEAR = 1009;
inline constexpr int IDC_CLOCK_MONTH = 1010;
inline constexpr int IDC_SORT_ALPHABETICAL = 1022;
inline constexpr int IDC_SORT_DATE = 1023;
inline constexpr int IDC_SORT_AGE = 1024;
inline constexpr int IDC_SCRATCH_LIST = 1025;
inline constexpr int IDC_REVERSE = 1026;
inline constexpr int IDC_HELP = 1037;
inline constexpr int IDC_SORT_CHRONOLOGICAL = 1044;
inline constexpr int IDC_IMPORT = 1045;
inline constexpr int IDC_SORT_GROUP = 1058;
inline constexpr int IDC_CLOCK_HOUR = 1075;
inline constexpr int IDC_CLOCK_MINUTE = 1076;
inline constexpr int IDC_CLOCK_SECOND = 1077;
inline constexpr int IDC_UNDO_ALL = 1079;
} // namespace register_window

// Person dialog (130).
namespace person_dialog {
inline constexpr int IDC_PERSON_HELP = 1003;
inline constexpr int IDC_NAME = 1007;
inline constexpr int IDC_DAY = 1008;
inline constexpr int IDC_YEAR = 1009;
inline constexpr int IDC_MONTH = 1010;
inline constexpr int IDC_MEMO_LIST = 1032;
inline constexpr int IDC_WRITE_MEMO = 1033;
inline constexpr int IDC_MEMO_TEXT = 1039; // hidden: carries the memo text through data exchange
inline constexpr int IDC_MEMO_LIST_LABEL = 1057;
inline constexpr int IDC_NAME_LABEL = 1059;
inline constexpr int IDC_DAY_LABEL = 1060;
inline constexpr int IDC_MONTH_LABEL = 1061;
inline constexpr int IDC_YEAR_LABEL = 1062;
} // namespace person_dialog

// Delete confirmation (129).
namespace delete_confirm {
inline constexpr int IDC_DELETE_NAME = 1015;
inline constexpr int IDC_DELETE_DAY = 1016;
inline constexpr int IDC_DELETE_MONTH = 1017;
inline constexpr int IDC_DELETE_YEAR = 1018;
inline constexpr int IDC_DELETE_QUESTION = 1021;
inline constexpr int IDC_DELETE_NAME_LABEL = 1059;
inline constexpr int IDC_BIRTH_DATE_LABEL = 1064;
} // namespace delete_confirm

// Memo entry dialog (131).
namespace memo_entry {
inline constexpr int IDC_MEMO_DELETE = 1003;
inline constexpr int IDC_MEMO_NAME = 1007; // read-only: the person's name
inline constexpr int IDC_MEMO_KEY = 1009;
inline constexpr int IDC_MEMO_COMMENT = 1036;
inline constexpr int IDC_MEMO_HELP = 1037;
inline constexpr int IDC_MEMO_KEY_LABEL = 1062;
inline constexpr int IDC_MEMO_COMMENT_LABEL = 1063;
} // namespace memo_entry

// Quit question (132).
namespace quit_question {
inline constexpr int IDC_QUIT_QUESTION = 1065;
} // namespace quit_question

// The path field and Browse button, the same control in both backup dialogs (135 and 136).
namespace backup_dialogs {
inline constexpr int IDC_BACKUP_PATH = 1048;
inline constexpr int IDC_BROWSE = 1071;
} // namespace backup_dialogs

// Save to backup (135).
namespace save_backup {
inline constexpr int IDC_SAVE_BACKUP_HELP = 1037;
inline constexpr int IDC_SAVE_BACKUP_PROMPT = 1066;
inline constexpr int IDC_INCLUDE_MEMO = 1069;
} // namespace save_backup

// Load backup (136).
namespace load_backup {
inline constexpr int IDC_LOAD_BACKUP_HELP = 1049;
inline constexpr int IDC_LOAD_BACKUP_PROMPT = 1067;
inline constexpr int IDC_ADD_TO_EXISTING = 1070;
} // namespace load_backup

// Language dialog (142).
namespace language_dialog {
inline constexpr int IDC_NORWEGIAN = 1052;
inline constexpr int IDC_ENGLISH = 1053;
inline constexpr int IDC_LANGUAGE_PROMPT = 1054;
inline constexpr int IDC_ENGLISH_LABEL = 1073;
} // namespace language_dialog

// About box (100).
namespace about_box {
inline constexpr int IDC_ABOUT_TEXT = 1068;
} // namespace about_box

// Undo-all question (145).
namespace undo_all {
inline constexpr int IDC_UNDO_HELP = 1080;
inline constexpr int IDC_UNDO_QUESTION = 1081;
} // namespace undo_all

// Find (146).
namespace find_dialog {
inline constexpr int IDC_FIND_TEXT = 1082;
inline constexpr int IDC_FIND_LABEL = 1083;
} // namespace find_dialog

} // namespace ids

// Every control name stays reachable without its dialog's namespace: no two dialogs use the
// same name.
using namespace ids::register_window;
using namespace ids::person_dialog;
using namespace ids::delete_confirm;
using namespace ids::memo_entry;
using namespace ids::quit_question;
using namespace ids::backup_dialogs;
using namespace ids::save_backup;
using namespace ids::load_backup;
using namespace ids::language_dialog;
using namespace ids::about_box;
using namespace ids::undo_all;
using namespace ids::find_dialog;

} // namespace jubelio
