// SPDX-License-Identifier: GPL-3.0-or-later
// The help and About texts are put together from fixed segments; the author credit and the
// feedback address come from the build, so packagers can set their own.
#include "ui/help_texts.h"

#include "core/cp1252.h"
#include "res/text_format.h"
#include "res/texts.h"

#include <cstddef>
#include <string_view>

#ifndef JUBELIO_VERSION
#error "the build passes JUBELIO_VERSION"
#endif
#ifndef JUBELIO_AUTHOR
#error "the build passes JUBELIO_AUTHOR"
#endif
#ifndef JUBELIO_FEEDBACK_ADDRESS
#error "the build passes JUBELIO_FEEDBACK_ADDRESS"
#endif

namespace jubelio {

namespace {

// The author and the feedback address, as the build sets them.
constexpr std::string_view kAuthor = JUBELIO_AUTHOR "";
// Like kAuthor, the trailing "" joins onto the macro's expansion, so the build fails unless the
// macro is a string literal; an empty literal gives an empty text.
constexpr std::string_view kFeedbackAddress = JUBELIO_FEEDBACK_ADDRESS "";
// Follows the program's name at the head of the About text.
constexpr std::string_view kVersionLine = " " JUBELIO_VERSION "\n";

// Each text has to fit the work area it was designed for, terminator included.
constexpr std::size_t kMainHelpArea = 1000;
constexpr std::size_t kProgramHelpArea = 2000;
constexpr std::size_t kAboutArea = 1000;

// Adds up all six segments, the double-click sentence included, because the main window's help
// shows MainWindowHelpText and MainWindowCommandsHelpText together at their longest.
constexpr std::size_t MainHelpLength(Language language) {
    return Text(TextId::kMainHelpIntro, language).size() +
           Text(TextId::kMainHelpDoubleClick, language).size() +
           Text(TextId::kMainHelpRest, language).size() +
           Text(TextId::kMainHelpFind, language).size() +
           Text(TextId::kMainHelpImport, language).size() +
           Text(TextId::kMainHelpExport, language).size();
}

// Counts the credit's text as stored, before FormatText fills it, and adds the whole author name
// to it.
constexpr std::size_t AboutLength(Language language) {
    return Text(TextId::kCaption, language).size() + kVersionLine.size() +
           Text(TextId::kAboutWhat, language).size() +
           Text(TextId::kAboutWrittenBy, language).size() + kAuthor.size() +
           Text(TextId::kAboutFree, language).size();
}

// The strict < leaves one place for the terminator: a 999-character help fits the 1000-character
// area, but a 1000-character one stops the build.
static_assert(MainHelpLength(Language::kNorwegian) < kMainHelpArea,
              "the Norwegian main-window help outgrows its work area");
static_assert(MainHelpLength(Language::kEnglish) < kMainHelpArea,
              "the English main-window help outgrows its work area");
// The + 1 is the newline that ProgramHelpText adds after the address. A help of 1900 characters
// with a 98-character address gives 1999 and passes; a 99-character address gives 2000 and fails.
static_assert(Text(TextId::kProgramHelp, Language::kNorwegian).size() + kFeedbackAddress.size() +
                      1 <
                  kProgramHelpArea,
              "JUBELIO_FEEDBACK_ADDRESS is too long for the Norwegian program help");
static_assert(Text(TextId::kProgramHelp, Language::kEnglish).size() + kFeedbackAddress.size() + 1 <
                  kProgramHelpArea,
              "JUBELIO_FEEDBACK_ADDRESS is too long for the English program help");
// Both languages are checked because their texts differ in length, so an author name that fits one
// may not fit the other.
static_assert(AboutLength(Language::kNorwegian) < kAboutArea,
              "JUBELIO_AUTHOR is too long for the Norwegian About text");
static_assert(AboutLength(Language::kEnglish) < kAboutArea,
              "JUBELIO_AUTHOR is too long for the English About text");

} // namespace

// The sentences run intro, then the double-click sentence only when registerHasPeople is true,
// then the rest.
std::string MainWindowHelpText(Language language, bool registerHasPeople) {
    std::string text(Text(TextId::kMainHelpIntro, language));
    if (registerHasPeople) {
        text += Text(TextId::kMainHelpDoubleClick, language);
    }
    text += Text(TextId::kMainHelpRest, language);
    return text;
}

std::string MainWindowCommandsHelpText(Language language) {
    std::string text(Text(TextId::kMainHelpFind, language));
    text += Text(TextId::kMainHelpImport, language);
    text += Text(TextId::kMainHelpExport, language);
    return text;
}

// The address ends the text, followed by one newline.
std::string ProgramHelpText(Language language) {
    std::string text(Text(TextId::kProgramHelp, language));
    text += kFeedbackAddress;
    text += '\n';
    return text;
}

// The version line starts with a blank, so it reads as the program's name, a space and the
// version, then a line break.
std::string AboutText(Language language) {
    std::string text(Text(TextId::kCaption, language));
    text += kVersionLine;
    text += Text(TextId::kAboutWhat, language);
    text += FormatText(Text(TextId::kAboutWrittenBy, language), {kAuthor});
    text += Text(TextId::kAboutFree, language);
    return text;
}

} // namespace jubelio
