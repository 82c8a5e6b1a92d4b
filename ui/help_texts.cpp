// The help and About texts are put together from fixed segments; the author credit and the
// feedback address come from the build, so packagers can set their own.
#include "ui/help_texts.h"

#include "core/cp1252.h"

#include <array>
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

using namespace jubelio::literals;

// A setting that the code page cannot hold fails the build here rather than showing garbled.
constexpr std::string_view kAuthor = JUBELIO_AUTHOR ""_cp;
constexpr std::string_view kFeedbackAddress = JUBELIO_FEEDBACK_ADDRESS ""_cp;
constexpr std::string_view kNameAndVersion = "Jubelio " JUBELIO_VERSION "\n"_cp;

// Each text has to fit the work area it was designed for, terminator included.
constexpr std::size_t kMainHelpArea = 1000;
constexpr std::size_t kProgramHelpArea = 2000;
constexpr std::size_t kAboutArea = 1000;

template <std::size_t N>
constexpr std::size_t TotalLength(const std::array<std::string_view, N>& segments) {
    std::size_t total = 0;
    for (std::string_view segment : segments) {
        total += segment.size();
    }
    return total;
}

template <std::size_t N> std::string Join(const std::array<std::string_view, N>& segments) {
    std::string text;
    for (std::string_view segment : segments) {
        text += segment;
    }
    return text;
}

constexpr std::string_view kDoubleClickNorwegian =
    "Endre dataene til en person ved å dobbeltklikke navnet.\n"_cp;
constexpr std::string_view kDoubleClickEnglish =
    "Change data for a person in the list by double-clicking the name. \n"_cp;

constexpr std::array<std::string_view, 2> kMainHelpIntroNorwegian = {
    "Jubelio er et praktisk fødselsdagsregister som hjelper deg å holde rede på dine \n"_cp,
    "venners merkedager og andre hendelser og episoder du ikke vil glemme.\n"_cp,
};
constexpr std::array<std::string_view, 2> kMainHelpRestNorwegian = {
    "Legg til en ny person ved å trykke \"Ny\" og fylle ut feltene i dialogvinduet som \n"_cp,
    "kommer opp; programmet regner ut tiden til neste fødselsdag og personens alder."_cp,
};
constexpr std::array<std::string_view, 2> kMainHelpIntroEnglish = {
    "Jubelio is a practical birthday register that helps you remember your friends' \n"_cp,
    "birthdays; it can also record memorable events or episodes for each person.\n\n"_cp,
};
constexpr std::array<std::string_view, 2> kMainHelpRestEnglish = {
    "Insert a new person by clicking the 'New' button and edit the pop-up \n"_cp,
    "dialog box; the program calculates the time to the next birthdays and the age of the "
    "individuals. \n"_cp,
};

static_assert(TotalLength(kMainHelpIntroNorwegian) + kDoubleClickNorwegian.size() +
                      TotalLength(kMainHelpRestNorwegian) <
                  kMainHelpArea,
              "the Norwegian main-window help outgrows its work area");
static_assert(TotalLength(kMainHelpIntroEnglish) + kDoubleClickEnglish.size() +
                      TotalLength(kMainHelpRestEnglish) <
                  kMainHelpArea,
              "the English main-window help outgrows its work area");

constexpr std::array<std::string_view, 16> kProgramHelpNorwegian = {
    "Jubelio hjelp\n\n"_cp,
    "Med programmet får du både en oversikt over fødselsdager\n"_cp,
    "og en enkel minnebok som hører til hver person du legger inn.\n"_cp,
    "\nBruk:\n"_cp,
    "Programmet kan brukes uten mus ved å trykke ALT + den understrekede bokstaven.\n"_cp,
    "Du kan også flytte deg med Tab-tasten; den uthevede knappen kan velges\n"_cp,
    "med Return.\n"_cp,
    "Lagre-knappen lagrer dataene i en fil, som leses inn igjen ved neste oppstart.\n"_cp,
    "Ellers er programmet ment å forklare seg selv, med hjelpeknapper\n"_cp,
    "der det kan være tvil.\n\n"_cp,
    "Historie:\n"_cp,
    "Jeg skrev dette først som et lite DOS-program til eget bruk.\n"_cp,
    "Da flere syntes et slikt register var praktisk, tok jeg bryet med å\n"_cp,
    "oppgradere det til et robust og brukervennlig vindusprogram.\n"_cp,
    "\nHar du kommentarer, finner du feil, eller vil du bare si takk for gratisprogrammet\n"_cp,
    "(noe jeg setter pris på), kan jeg nås på e-post: "_cp,
};
constexpr std::array<std::string_view, 17> kProgramHelpEnglish = {
    "Jubelio help\n\n"_cp,
    "This program is meant to help you remember your \n"_cp,
    "friends' birthdays; there is also a memo list attached to each person, which can for "
    "instance \n"_cp,
    "be used to remember gifts, episodes, deals or other events related to the person.\n\n"_cp,
    "Usage:\n"_cp,
    "The program can be used without a mouse by pressing ALT + the underlined character.\n"_cp,
    "The TAB key moves between buttons and edit fields.\n"_cp,
    "The outlined button can be chosen by the Enter key.\n"_cp,
    "The Save button saves the data to a file, which is loaded at the next start-up.\n"_cp,
    "I hope you find the meaning of the buttons and forms more or less obvious; \n"_cp,
    "I have placed help buttons wherever I thought they were needed.\n\n"_cp,
    "History:\n"_cp,
    "I first wrote this as a small DOS program for my own use.\n"_cp,
    "Since many people found it nice and practical, I decided to\n"_cp,
    "port it to a robust and user-friendly windowed program.\n\n"_cp,
    "If you have comments, find errors, or only want to say thank you for the freeware\n"_cp,
    "(I appreciate that), you can find me by e-mail: "_cp,
};

static_assert(TotalLength(kProgramHelpNorwegian) + kFeedbackAddress.size() + 1 < kProgramHelpArea,
              "JUBELIO_FEEDBACK_ADDRESS is too long for the Norwegian program help");
static_assert(TotalLength(kProgramHelpEnglish) + kFeedbackAddress.size() + 1 < kProgramHelpArea,
              "JUBELIO_FEEDBACK_ADDRESS is too long for the English program help");

constexpr std::string_view kAboutWhatNorwegian = "Fødselsdagsregister og minnebok\n\n"_cp;
constexpr std::string_view kAboutWhatEnglish = "Database for birthdays and memorable events\n"_cp;
constexpr std::string_view kWrittenByNorwegian = "Skrevet av "_cp;
constexpr std::string_view kWrittenByEnglish = "Written by "_cp;
constexpr std::string_view kWrittenWhenNorwegian = " i 2026.\n\n"_cp;
constexpr std::string_view kWrittenWhenEnglish = " in 2026.\n\n"_cp;
constexpr std::string_view kFreeNorwegian = "Jubelio er fri programvare."_cp;
constexpr std::string_view kFreeEnglish = "Jubelio is free software. "_cp;

static_assert(kNameAndVersion.size() + kAboutWhatNorwegian.size() + kWrittenByNorwegian.size() +
                      kAuthor.size() + kWrittenWhenNorwegian.size() + kFreeNorwegian.size() <
                  kAboutArea,
              "JUBELIO_AUTHOR is too long for the Norwegian About text");
static_assert(kNameAndVersion.size() + kAboutWhatEnglish.size() + kWrittenByEnglish.size() +
                      kAuthor.size() + kWrittenWhenEnglish.size() + kFreeEnglish.size() <
                  kAboutArea,
              "JUBELIO_AUTHOR is too long for the English About text");

} // namespace

std::string MainWindowHelpText(Language language, bool registerHasPeople) {
    const bool norwegian = language == Language::kNorwegian;
    std::string text = Join(norwegian ? kMainHelpIntroNorwegian : kMainHelpIntroEnglish);
    if (registerHasPeople) {
        text += norwegian ? kDoubleClickNorwegian : kDoubleClickEnglish;
    }
    text += Join(norwegian ? kMainHelpRestNorwegian : kMainHelpRestEnglish);
    return text;
}

std::string ProgramHelpText(Language language) {
    std::string text =
        language == Language::kNorwegian ? Join(kProgramHelpNorwegian) : Join(kProgramHelpEnglish);
    text += kFeedbackAddress;
    text += '\n';
    return text;
}

std::string AboutText(Language language) {
    const bool norwegian = language == Language::kNorwegian;
    std::string text(kNameAndVersion);
    text += norwegian ? kAboutWhatNorwegian : kAboutWhatEnglish;
    text += norwegian ? kWrittenByNorwegian : kWrittenByEnglish;
    text += kAuthor;
    text += norwegian ? kWrittenWhenNorwegian : kWrittenWhenEnglish;
    text += norwegian ? kFreeNorwegian : kFreeEnglish;
    return text;
}

} // namespace jubelio
