// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialog templates: one row per control in template order (which is also the tab
// order), positions and sizes in dialog units. A text the dialog shows in its language names its
// row of the table of texts; a text shown as it stands in every language is written out (UTF-8).
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/texts.h"

#include <array>

namespace jubelio::res {

namespace {

using enum ControlKind;

// The style of every dialog here except IDD_REGISTER. It is not resizable, so the stretch and move
// bits would have no effect in these dialogs.
constexpr std::uint32_t kModal = kModalFrame | kCaption | kSystemMenu;
// Used only by IDD_REGISTER. kResizable is what makes the kStretchRight, kStretchDown and
// kMoveDown bits of its controls take effect.
constexpr std::uint32_t kMainWindow =
    kCaption | kSystemMenu | kMinimizeBox | kMaximizeBox | kContextHelp | kAppWindow | kResizable;

// OK uses this in most dialogs. IDD_PERSON and IDD_DELETE_CONFIRM give their OK only kTabStop, so
// they have no default button, and neither does IDD_REGISTER.
constexpr std::uint32_t kDefault = kDefaultButton | kTabStop;
// An editable, bordered tab stop whose text can grow past the box by scrolling sideways.
constexpr std::uint32_t kField = kBorder | kTabStop | kAutoHScroll;
// The register window's six clock edits: they start hidden and, like the sort row, move down with
// the client area's bottom edge.
constexpr std::uint32_t kClockField = kHidden | kField | kMoveDown;
// Hidden, bordered and not a tab stop; IDD_PERSON's memo text edit.
constexpr std::uint32_t kMemoText = kHidden | kBorder | kAutoHScroll;
// Read-only but bordered and reachable by Tab. IDD_DELETE_CONFIRM shows its name and date with it,
// and only the name field adds kAutoHScroll.
constexpr std::uint32_t kShownField = kReadOnly | kBorder | kTabStop;
// Read-only and without border: reads like a label, yet can be selected and copied.
constexpr std::uint32_t kTextField = kReadOnly | kTabStop | kAutoHScroll;
// No border, and kNoHideSel keeps the selection shown after the focus leaves. IDD_DELETE_CONFIRM's
// question uses it.
constexpr std::uint32_t kQuestionField = kReadOnly | kNoHideSel | kTabStop;
// The main window's list takes every pixel the window grows by; what stands below it moves down
// with its bottom edge, and the column of buttons at the left keeps its place.
constexpr std::uint32_t kDisplayList = kTabStop | kVScroll | kHScroll | kBorder | kNotify | kSort |
                                       kUseTabStops | kNoIntegralHeight | kStretchRight |
                                       kStretchDown;
// Hidden, sorted lists that move down with the bottom edge. IDC_SCRATCH_LIST uses this as it
// stands, while IDC_RECORD_STORE adds kTabStop.
constexpr std::uint32_t kHiddenList =
    kHidden | kNotify | kSort | kNoIntegralHeight | kVScroll | kBorder | kMoveDown;
// A tab stop, so that the keyboard reaches the entries (Space works one as a double-click does).
constexpr std::uint32_t kMemoList =
    kSort | kNotify | kNoIntegralHeight | kVScroll | kBorder | kTabStop;

// The font of every dialog here except IDD_REGISTER, which uses "Fixedsys". kProgramName below is
// read from the English row at compile time and stored as a plain string_view, so the captions
// that use it read the same in every language.
constexpr std::string_view kSansSerif = "MS Sans Serif";
// The caption of the main window and of the dialogs that carry the program's name.
constexpr std::string_view kProgramName = Text(TextId::kCaption, Language::kEnglish);

// clang-format off
const std::array<DialogTemplate, 11>& Templates() {
    // Built once, on first use, as a function-local static. The size 11 in the type must match the
    // rows: with fewer rows the remaining ones would be empty templates with id 0, and with more
    // the code does not compile. Control ids need only be unique within one template;
    // IDC_BACKUP_PATH and IDC_BROWSE appear in both backup dialogs. A labelFor value names a
    // control of the same template, such as IDC_ENGLISH_LABEL naming the textless IDC_ENGLISH
    // radio button.
    static const std::array<DialogTemplate, 11> templates = {{
        {IDD_ABOUTBOX, 230, 105, kModal, "Om Jubelio", kSansSerif, 8, 0, {
            {IDC_STATIC,     Icon,        11, 17,  21, 20, 0, "", IDI_JUBELIO},
            {IDOK,           PushButton, 191,  7,  32, 14, kDefault | kGroup, "OK"},
            // Up to eight lines beside the icon; the author credit may hold an '&'.
            {IDC_ABOUT_TEXT, StaticText,  40, 10, 145, 88, kNoPrefix, ""},
        }},

        {IDD_REGISTER, 327, 234, kMainWindow, kProgramName, "Fixedsys", 8, IDR_MAINMENU, {
            {IDC_DISPLAY_LIST,       ListBox,      59,   2, 261, 180, kDisplayList, ""},
            {IDC_RECORD_STORE,       ListBox,      28, 223, 231,  10, kHiddenList | kTabStop, ""},
            {IDC_IMPORT,             PushButton,    2,  61,  50,  14, kHidden, TextId::kButtonImport},
            {IDC_NEW,                PushButton,    2,  80,  50,  14, kTabStop, TextId::kButtonNew},
            {IDC_DELETE,             PushButton,    2, 101,  50,  14, kTabStop, TextId::kButtonDelete},
            {IDC_EDIT,               PushButton,    2, 122,  50,  14, kTabStop, TextId::kButtonEdit},
            {IDC_UNDO_ALL,           PushButton,    2, 143,  50,  14, kTabStop, TextId::kButtonUndoAll},
            {IDC_SAVE,               PushButton,    2, 164,  50,  14, kTabStop, TextId::kButtonSave},
            {IDC_EXIT,               PushButton,    2, 185,  50,  14, kTabStop, TextId::kButtonExit},
            {IDC_HELP,               PushButton,    2, 206,  50,  14, kTabStop, TextId::kButtonHelp},
            {IDC_SORT_ALPHABETICAL,  RadioButton,  64, 203,  54,  10, kMoveDown | kGroup | kTabStop, TextId::kLabelAlphabetical},
            {IDC_SORT_DATE,          RadioButton, 121, 203,  31,  10, kMoveDown | kTabStop, TextId::kLabelDate},
            {IDC_SORT_AGE,           RadioButton, 159, 203,  32,  10, kMoveDown | kTabStop, TextId::kLabelAge},
            {IDC_SORT_CHRONOLOGICAL, RadioButton, 194, 203,  60,  10, kMoveDown | kTabStop, TextId::kLabelChronological},
            {IDC_SORT_GROUP,         GroupBox,     59, 191, 261,  31, kMoveDown | kGroup, TextId::kSortGroup},
            {IDC_SCRATCH_LIST,       ListBox,     268, 223,  45,  10, kHiddenList, ""},
            {IDC_REVERSE,            CheckBox,    262, 204,  45,  10, kMoveDown | kTabStop, TextId::kReverse},
            {IDC_CLOCK_DAY,          Edit,        200, 182,  28,  14, kClockField, ""},
            {IDC_CLOCK_HOUR,         Edit,        230, 182,  28,  14, kClockField, ""},
            {IDC_CLOCK_MINUTE,       Edit,        260, 182,  28,  14, kClockField, ""},
            {IDC_CLOCK_SECOND,       Edit,        290, 182,  28,  14, kClockField, ""},
            {IDC_CLOCK_MONTH,        Edit,        170, 182,  28,  14, kClockField, ""},
            {IDC_CLOCK_YEAR,         Edit,        140, 182,  28,  14, kClockField, ""},
        }},

        {IDD_DELETE_CONFIRM, 186, 95, kModal, "Dialog", kSansSerif, 8, 0, {
            {IDOK,                  PushButton,  19, 65,  50, 14, kTabStop, TextId::kYes},
            {IDCANCEL,              PushButton, 108, 65,  50, 14, kTabStop, TextId::kNo},
            {IDC_DELETE_NAME,       Edit,        15, 29,  83, 14, kShownField | kAutoHScroll, ""},
            {IDC_DELETE_DAY,        Edit,       107, 28,  24, 14, kShownField, ""},
            {IDC_DELETE_MONTH,      Edit,       131, 28,  24, 14, kShownField, ""},
            {IDC_DELETE_YEAR,       Edit,       155, 28,  24, 14, kShownField, ""},
            {IDC_DELETE_NAME_LABEL, StaticText,  19, 17,  27,  8, 0, TextId::kNameLabel, 0,
                IDC_DELETE_NAME},
            {IDC_BIRTH_DATE_LABEL,  StaticText, 107, 15,  57,  8, 0, TextId::kDateOfBirthLabel, 0,
                IDC_DELETE_DAY},
            {IDC_DELETE_QUESTION,   Edit,        19, 50, 118, 14, kQuestionField,
                TextId::kDeleteQuestion},
        }},

        {IDD_PERSON, 247, 178, kModal, TextId::kPersonNewCaption, kSansSerif, 8, 0, {
            {IDC_NAME,            Edit,        77,  21, 134, 14, kField, ""},
            {IDC_MEMO_TEXT,       Edit,         7,  47,  62, 14, kMemoText, ""},
            {IDC_DAY,             Edit,        77,  55,  35, 14, kField | kNumber, ""},
            {IDC_MONTH,           Edit,       124,  55,  40, 14, kField | kNumber, ""},
            // Not number-only: a year may start with '-'.
            {IDC_YEAR,            Edit,       181,  55,  40, 14, kField, ""},
            {IDC_WRITE_MEMO,      PushButton,  75, 132,  87, 14, kTabStop,
                TextId::kPersonMemoButton},
            {IDC_PERSON_HELP,     PushButton,  10, 157,  50, 14, kTabStop, TextId::kHelp},
            // A plain button: Enter reaches OK through the dialog, not as the default button.
            {IDOK,                PushButton, 100, 157,  50, 14, kTabStop, "&OK"},
            {IDCANCEL,            PushButton, 190, 157,  50, 14, kTabStop, TextId::kCancel},
            {IDC_DAY_LABEL,       StaticText,  79,  44,  14,  8, 0, TextId::kPersonDayLabel, 0,
                IDC_DAY},
            {IDC_MONTH_LABEL,     StaticText, 125,  45,  23,  8, 0, TextId::kPersonMonthLabel, 0,
                IDC_MONTH},
            {IDC_YEAR_LABEL,      StaticText, 182,  46,  31,  8, 0, TextId::kPersonYearLabel, 0,
                IDC_YEAR},
            {IDC_NAME_LABEL,      StaticText,  79,  13,  38,  8, 0, TextId::kPersonNameLabel, 0,
                IDC_NAME},
            {IDC_MEMO_LIST,       ListBox,     15,  88, 213, 42, kMemoList, ""},
            {IDC_MEMO_LIST_LABEL, StaticText,  21,  78,  50,  8, 0, TextId::kPersonMemoListLabel, 0,
                IDC_MEMO_LIST},
        }},

        {IDD_MEMO_ENTRY, 186, 95, kModal, TextId::kMemoCaption, kSansSerif, 8, 0, {
            {IDOK,                   PushButton, 129,  7,  50, 14, kDefault, "OK"},
            {IDCANCEL,               PushButton, 129, 24,  50, 14, kTabStop, TextId::kCancel},
            {IDC_MEMO_KEY,           Edit,         7, 39,  40, 14, kField, ""},
            // Multi-line without want-return: Enter still confirms the dialog.
            {IDC_MEMO_COMMENT,       Edit,         7, 68, 172, 18, kField | kMultiLine, ""},
            {IDC_MEMO_KEY_LABEL,     StaticText,   7, 28,  24,  8, 0, TextId::kMemoKeyLabel, 0,
                IDC_MEMO_KEY},
            {IDC_MEMO_COMMENT_LABEL, StaticText,   7, 56,  63,  8, 0, TextId::kMemoCommentLabel, 0,
                IDC_MEMO_COMMENT},
            {IDC_MEMO_HELP,          PushButton, 129, 41,  50, 14, kTabStop, TextId::kHelp},
            {IDC_MEMO_NAME,          Edit,         7,  7, 117, 14, kTextField, ""},
            {IDC_MEMO_DELETE,        PushButton,  64, 41,  50, 14, kTabStop, TextId::kMemoRemove},
        }},

        {IDD_QUIT, 178, 77, kModal, kProgramName, kSansSerif, 8, 0, {
            {IDOK,              PushButton, 128,  7, 43, 15, kDefault, TextId::kYes},
            {IDCANCEL,          PushButton, 128, 26, 43, 13, kTabStop, TextId::kNo},
            {IDC_QUIT_QUESTION, StaticText,   9, 15, 99, 34, 0, TextId::kQuitQuestion},
        }},

        {IDD_SAVE_BACKUP, 218, 111, kModal, TextId::kSaveBackupCaption, kSansSerif, 8, 0, {
            {IDOK,                   PushButton, 161,  7,  50, 14, kDefault, "OK"},
            {IDCANCEL,               PushButton, 161, 24,  50, 14, kTabStop, TextId::kBackupCancel},
            {IDC_SAVE_BACKUP_HELP,   PushButton, 161, 42,  50, 14, kTabStop, TextId::kHelp},
            {IDC_SAVE_BACKUP_PROMPT, StaticText,  15, 18,  80, 39, 0,
                TextId::kSaveBackupPrompt, 0, IDC_BACKUP_PATH},
            {IDC_BACKUP_PATH,        Edit,        21, 67, 131, 14, kField, ""},
            {IDC_INCLUDE_MEMO,       CheckBox,    53, 90, 158, 10, kTabStop,
                TextId::kSaveBackupIncludeMemo},
            {IDC_BROWSE,             PushButton, 161, 67,  50, 14, kTabStop, "&Browse"},
        }},

        {IDD_LOAD_BACKUP, 210, 114, kModal, "Last sikkerhetskopi", kSansSerif, 8, 0, {
            {IDOK,                   PushButton, 153,  7,  50, 14, kDefault, "&OK"},
            {IDCANCEL,               PushButton, 153, 24,  50, 14, kTabStop, TextId::kBackupCancel},
            {IDC_LOAD_BACKUP_PROMPT, StaticText,  21, 18,  90, 48, 0,
                TextId::kLoadBackupPrompt, 0, IDC_BACKUP_PATH},
            {IDC_LOAD_BACKUP_HELP,   PushButton, 153, 43,  50, 14, kTabStop, TextId::kHelp},
            {IDC_BACKUP_PATH,        Edit,        20, 68, 127, 14, kField, ""},
            {IDC_ADD_TO_EXISTING,    CheckBox,    15, 90, 141, 10, kTabStop,
                TextId::kLoadBackupAddToExisting},
            {IDC_BROWSE,             PushButton, 153, 68,  50, 14, kTabStop, "&Browse"},
        }},

        {IDD_LANGUAGE, 186, 95, kModal, kProgramName, kSansSerif, 8, 0, {
            {IDOK,                PushButton,  129,  7,  50, 14, kDefault, "&OK"},
            {IDCANCEL,            PushButton,  129, 24,  50, 14, kTabStop, "&Cancel"},
            {IDC_LANGUAGE_PROMPT, Edit,         18, 36,  92, 14, kTextField,
                TextId::kLanguagePrompt},
            {IDC_NORWEGIAN,       RadioButton,  27, 64,  53, 10, kGroup,
                TextId::kLanguageNorwegian},
            // No text of its own: the label 1073 beside it names it, and its key selects it.
            {IDC_ENGLISH,         RadioButton,  91, 64,  12, 10, 0, ""},
            {IDC_STATIC,          GroupBox,     15, 54, 142, 27, kGroup, ""},
            {IDC_ENGLISH_LABEL,   StaticText,  105, 65,  46,  8, 0,
                TextId::kLanguageEnglish, 0, IDC_ENGLISH},
        }},

        {IDD_UNDO_ALL, 186, 95, kModal, "Dialog", kSansSerif, 8, 0, {
            {IDOK,              PushButton, 129,  7, 50, 14, kDefault, "&OK"},
            {IDCANCEL,          PushButton, 129, 24, 50, 14, kTabStop, TextId::kCancel},
            {IDC_UNDO_HELP,     PushButton, 129, 42, 50, 14, kTabStop, TextId::kHelp},
            {IDC_UNDO_QUESTION, StaticText,  17, 15, 80, 36, 0,
                TextId::kUndoAllQuestion},
        }},

        {IDD_FIND, 222, 47, kModal, TextId::kFindCaption, kSansSerif, 8, 0, {
            {IDC_FIND_LABEL, StaticText,   7,  9, 150,  8, 0, TextId::kFindLabel, 0,
                IDC_FIND_TEXT},
            {IDC_FIND_TEXT,  Edit,         7, 20, 150, 14, kField, ""},
            {IDOK,           PushButton, 165,  7,  50, 14, kDefault, "OK"},
            {IDCANCEL,       PushButton, 165, 24,  50, 14, kTabStop, TextId::kCancel},
        }},
    }};
    // The array is static, so the pointers that FindDialogTemplate hands out stay valid for the
    // rest of the program.
    return templates;
}
// clang-format on

} // namespace

// A linear search in table order: the first row with the id wins, and nullptr means no row has it.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& t : Templates()) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace jubelio::res
