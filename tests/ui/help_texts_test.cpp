// SPDX-License-Identifier: GPL-3.0-or-later
// The help and About texts: which segments come, and the line breaks and blanks between them.
#include "ui/help_texts.h"

#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace jubelio {
namespace {

// One language's expectations for the main window's help: the double-click sentence, and the text
// on each side of the place it takes.
struct MainHelpCase {
    char language;
    std::string_view doubleClickSentence;
    std::string_view introEnd;  // the introduction's last words and the break after it
    std::string_view firstRest; // how the text goes on after the optional sentence
};

TEST(MainWindowHelpText, DoubleClickSentenceOnlyWithPeopleAndBreaksAsDesigned) {
    // The '\0' row expects exactly the English texts, so an unknown code falls back to English.
    const MainHelpCase cases[] = {
        {'E', "Change data for a person in the list by double-clicking the name. \n",
         "each person.\n\n", "Insert a new person"},
        {'N', "Endre dataene til en person ved å dobbeltklikke navnet.\n", "glemme.\n",
         "Legg til en ny person"},
        {'\0', "Change data for a person in the list by double-clicking the name. \n",
         "each person.\n\n", "Insert a new person"},
    };
    for (const MainHelpCase& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string without = MainWindowHelpText(LanguageOfCode(c.language), false);
        const std::string with = MainWindowHelpText(LanguageOfCode(c.language), true);
        // Without people the sentence is absent and the introduction runs straight on into the
        // rest.
        EXPECT_EQ(without.find(c.doubleClickSentence), std::string::npos);
        EXPECT_NE(without.find(std::string(c.introEnd) + std::string(c.firstRest)),
                  std::string::npos);
        // With people the sentence sits exactly between the introduction's end and the rest.
        EXPECT_NE(with.find(std::string(c.introEnd) + std::string(c.doubleClickSentence) +
                            std::string(c.firstRest)),
                  std::string::npos);
        // The sizes differ by the sentence alone, so nothing else is added or dropped when it
        // appears.
        EXPECT_EQ(with.size(), without.size() + c.doubleClickSentence.size());
    }
    // English ends with a space before its final newline, while Norwegian ends with no newline at
    // all.
    EXPECT_TRUE(MainWindowHelpText(Language::kEnglish, false).ends_with(". \n"));
    EXPECT_TRUE(MainWindowHelpText(Language::kNorwegian, false).ends_with("alder."));
}

struct ProgramHelpCase {
    char language;
    std::string_view title;
    std::string_view usage;
    std::string_view history;
};

TEST(ProgramHelpText, TitleHeadingsAndFeedbackAddress) {
    const ProgramHelpCase cases[] = {
        {'E', "Jubelio help\n\n", ".\n\nUsage:\n", ".\n\nHistory:\n"},
        {'N', "Jubelio hjelp\n\n", ".\n\nBruk:\n", ".\n\nHistorie:\n"},
    };
    for (const ProgramHelpCase& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string text = ProgramHelpText(LanguageOfCode(c.language));
        EXPECT_TRUE(text.starts_with(c.title));
        EXPECT_NE(text.find(c.usage), std::string::npos);
        EXPECT_NE(text.find(c.history), std::string::npos);
        // The Usage heading must come before the History heading.
        EXPECT_LT(text.find(c.usage), text.find(c.history));
        EXPECT_TRUE(text.ends_with("jubelio@example.org\n"));
        // The text must stay under 2000 bytes.
        EXPECT_LT(text.size(), 2000u);
    }
}

struct AboutCase {
    char language;
    std::string_view what;
    std::string_view ending;
};

TEST(AboutText, NameWhatCreditAndFreeSoftwareNote) {
    // The 'x' row expects the English texts. In English the description is followed by one
    // newline, in Norwegian by an empty line.
    const AboutCase cases[] = {
        {'E', "Database for birthdays and memorable events\n", "software. "},
        {'N', "Fødselsdagsregister og minnebok\n\n", "programvare."},
        {'x', "Database for birthdays and memorable events\n", "software. "},
    };
    for (const AboutCase& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string text = AboutText(LanguageOfCode(c.language));
        // JUBELIO_TEST_VERSION must expand to a string literal, because it is joined to the
        // literals around it.
        const std::string nameLine = "Jubelio " JUBELIO_TEST_VERSION "\n";
        ASSERT_TRUE(text.starts_with(nameLine));
        EXPECT_EQ(text.substr(nameLine.size(), c.what.size()), c.what);
        const std::size_t credit = text.find("the Jubelio developers");
        ASSERT_NE(credit, std::string::npos);
        // The credit line is followed by an empty line, then the one-line note.
        const std::size_t emptyLine = text.find("\n\n", credit);
        ASSERT_NE(emptyLine, std::string::npos);
        // Past that empty line there is no newline, so the note is a single line and the text does
        // not end with one.
        EXPECT_EQ(text.find('\n', emptyLine + 2), std::string::npos);
        EXPECT_TRUE(text.ends_with(c.ending));
    }
}

} // namespace
} // namespace jubelio
