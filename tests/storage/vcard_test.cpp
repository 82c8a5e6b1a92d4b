// SPDX-License-Identifier: GPL-3.0-or-later
// The vCard reader on hand-made files in the shapes phones, Thunderbird and KDE write (2.1 with
// quoted-printable and character sets, 3.0 folded, 4.0), and the import through the insertion
// rules.
#include "core/contacts_import.h"
#include "storage/vcard_reader.h"

#include "core/cp1252.h"
#include "core/display_line.h"
#include "core/record.h"
#include "core/record_keys.h"
#include "res/import_report.h"
#include "storage/ics_export.h"
#include "storage/register_file.h"
#include "tests/support/literal_order.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace jubelio {
namespace {

// Exercises the vCard reader and the contact import together: sample files and hand-built texts go
// through ReadVCards, whose contacts carry a name, a birthday text, the first line of the card,
// whether the card ended and whether the name was decoded. ParseBirthDate is checked on its own
// against date texts and an omitted year. ImportContacts then places contacts into a
// RegisterModel. The tests check the counts of added and already-present people, the refusals with
// their reasons, and the text ImportReport makes from them. The last test rebuilds the expected
// register step by step with IsSamePerson and InsertChronological and compares it slot by slot.
std::vector<VCardContact> ReadSample(std::string_view file) {
    const std::string text =
        test::ReadBytes(std::string(JUBELIO_VCARD_SAMPLES) + "/" + std::string(file));
    // An empty read means the sample could not be read; the failure is recorded but the test goes
    // on, and the caller's size check then fails.
    EXPECT_FALSE(text.empty()) << file;
    const auto contacts = ReadVCards(text);
    // A text ReadVCards rejects yields an empty list after the failed expectation, so the caller's
    // ASSERT on the count stops the test instead of dereferencing an empty result.
    EXPECT_TRUE(contacts) << file;
    return contacts.value_or(std::vector<VCardContact>{});
}

// The contacts of each sample file must come out in file order with their names decoded, and each
// birthday text must be kept exactly as written: compact, dashed, with a time, without a year, or
// unreadable like "circa 1800".
TEST(VCardReader, NamesAndBirthdaysOfEachVersion) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::pair<std::string, std::string>> contacts;
    };
    // A card with no BDAY reads as an empty birthday text, as for the third phone contact.
    const std::vector<Case> cases = {
        {"phone_2_1",
         "phone-2.1.vcf",
         {{"Bjørn Ødegård", "19620307"},
          {"Anna Marie Lind Sørensen og en veldig lang tekst som går over flere linjer",
           "1975-12-31"},
          {"Kari Berg", ""}}},
        {"thunderbird_3_0",
         "thunderbird-3.0.vcf",
         {{"Per Olsen, junior", "1960-02-29"},
          {"Kristoffer Alexander Johannessen-Haugland med et navn som må bråtes over to linjer",
           "1980-07-14T00:00:00Z"},
          {"Lise Uten År", "--0412"}}},
        {"kde_4_0",
         "kde-4.0.vcf",
         {{"张伟", "19850101"},
          {"Ingrid Ødegård", "19030101"},
          {"Gammel Tekst", "circa 1800"},
          {"Mona Dag", "--04-12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto contacts = ReadSample(c.file);
        // An ASSERT returns from the whole test, so a size mismatch ends it before either vector
        // is indexed past its end.
        ASSERT_EQ(contacts.size(), c.contacts.size());
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            EXPECT_EQ(contacts[i].name, c.contacts[i].first);
            EXPECT_EQ(contacts[i].birthday, c.contacts[i].second);
            EXPECT_TRUE(contacts[i].nameDecoded);
        }
    }
}

// The contacts of a text that must read as a vCard file.
std::vector<VCardContact> Read(std::string_view text) {
    // Uses the same fallback as ReadSample: a rejected text gives an empty list, which the
    // callers' count checks catch.
    const auto contacts = ReadVCards(text);
    EXPECT_TRUE(contacts) << text;
    return contacts.value_or(std::vector<VCardContact>{});
}

// Ends every line with lineEnd, the last one too; for example {"A", "B"} with "\r\n" gives
// "A\r\nB\r\n". The cut-off test strips the final end itself.
std::string Joined(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + std::string(lineEnd);
    }
    return text;
}

// No byte of a control character but the line feeds between lines.
bool ShowsNoControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The i + 1 bound keeps a trailing 0xC2 from reading past the end. In UTF-8, U+0080 to
        // U+009F are exactly the code points written as 0xC2 followed by 0x80 to 0x9F.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // Tabs and carriage returns fail this check as well, since only the line feed is let
        // through.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
            return false;
        }
    }
    return true;
}

TEST(VCardReader, TakesEveryLineEnd) {
    const std::vector<std::string> lines = {
        "BEGIN:VCARD",
        "VERSION:2.1",
        "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bj=C3=B8rn =",
        "=C3=98deg=C3=A5rd",
        "BDAY:1962-03-07",
        "END:VCARD",
        "BEGIN:VCARD",
        "VERSION:3.0",
        "FN:Kari B",
        " erg",
        "BDAY:19751231",
        "END:VCARD",
    };
    // CR CR LF is what iOS exports write; a lone CR is the old Mac line end.
    for (const char* lineEnd : {"\r\n", "\n", "\r\r\n", "\r"}) {
        // PrintToString shows the line end escaped in the trace, where raw CR and LF would not be
        // visible.
        SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
        const auto contacts = Read(Joined(lines, lineEnd));
        ASSERT_EQ(contacts.size(), 2u);
        EXPECT_EQ(contacts[0].name, "Bjørn Ødegård");
        EXPECT_EQ(contacts[0].birthday, "1962-03-07");
        EXPECT_EQ(contacts[0].line, 1);
        EXPECT_EQ(contacts[1].name, "Kari Berg");
        EXPECT_EQ(contacts[1].birthday, "19751231");
        EXPECT_EQ(contacts[1].line, 7);
        EXPECT_TRUE(contacts[0].ended && contacts[1].ended);
    }
}

// A CHARSET parameter picks the decoder. It is matched in any letter case, after a blank, and
// inside quotes, and quoted-printable is undone before it applies. Without a CHARSET, the same
// name must still decode whether its bytes are UTF-8, Latin-1 or Windows-1252.
TEST(VCardReader, DecodesEveryCharacterSetAndGuessesWithoutOne) {
    struct Case {
        const char* name;
        std::string property;
        std::string expected;
    };
    // In the 2.1 case a bare QUOTED-PRINTABLE counts as the encoding. An N of family;given becomes
    // given then family, so the two parts come out in reverse order.
    const std::vector<Case> cases = {
        {"ISO-8859-15", "FN;CHARSET=ISO-8859-15:\xA4 \xA6", "€ Š"},
        {"ISO-8859-2", "FN;CHARSET=ISO-8859-2:\xA3ukasz Wi\xB6niewski", "Łukasz Wiśniewski"},
        {"blank before a parameter", "FN; CHARSET=ISO-8859-2:Wi\xB6niewski", "Wiśniewski"},
        {"WINDOWS-1250 in lower case", "FN;charset=windows-1250:\x8Aime\x9A", "Šimeš"},
        {"quoted UTF-8", "FN;CHARSET=\"UTF-8\":Zo\xC3\xAB", "Zoë"},
        {"ASCII under ISO-8859-15", "FN;CHARSET=ISO-8859-15:Anna Berg", "Anna Berg"},
        {"Shift_JIS", "FN;CHARSET=SHIFT_JIS:\x93\x63\x92\x86", "田中"},
        {"quoted-printable Latin-1", "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:S=F8rensen",
         "Sørensen"},
        {"2.1 bare parameters", "N;CHARSET=UTF-8;QUOTED-PRINTABLE:=C3=98deg=C3=A5rd;Bj=C3=B8rn",
         "Bjørn Ødegård"},
        {"no CHARSET, UTF-8", "FN:Bj\xC3\xB8rn", "Bjørn"},
        {"no CHARSET, Latin-1", "FN:S\xF8rensen \xC5se", "Sørensen Åse"},
        {"no CHARSET, Windows-1252",
         "FN:\x93"
         "Ann\x94 \x80",
         "“Ann” €"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each property sits alone in a card with no VERSION and no BDAY, so only the name is
        // under test.
        const auto contacts = Read("BEGIN:VCARD\r\n" + c.property + "\r\nEND:VCARD\r\n");
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].name, c.expected);
        EXPECT_TRUE(contacts[0].nameDecoded);
    }
}

// A name that cannot be decoded never hands on bytes that are not UTF-8.
TEST(VCardReader, NamesNotDecodedAreUtf8) {
    // This is U+FFFD, the replacement character, in UTF-8. Every byte or cut-off sequence the
    // reader cannot take as text becomes one, while ASCII bytes pass through.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string property;
        std::string expected;
    };
    // UTF-8 with an //IGNORE suffix is not taken as UTF-8, so even a plain ASCII name comes out
    // undecoded. ENCODING=b is not undone: the encoded text stays as it stands.
    const std::vector<Case> cases = {
        {"unknown character set", "FN;CHARSET=X-UNHEARD-OF:\x93\x63\x92\x86",
         fffd + "c" + fffd + fffd},
        {"not UTF-8 though it says so", "FN;CHARSET=UTF-8:S\xF8rensen", "S" + fffd + "rensen"},
        {"cut off in Shift_JIS", "FN;CHARSET=SHIFT_JIS:Ann\x93", "Ann" + fffd},
        {"a character set name with options", "FN;CHARSET=UTF-8//IGNORE:Ann", "Ann"},
        {"base64", "FN;ENCODING=b:QW5u", "QW5u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto contacts = Read("BEGIN:VCARD\n" + c.property + "\nEND:VCARD\n");
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_FALSE(contacts[0].nameDecoded);
        EXPECT_EQ(contacts[0].name, c.expected);
    }
}

// A BEGIN:VCARD inside an open card starts a new contact. Under a 2.1 AGENT, the parent's later
// lines still reach the parent, and contacts are listed in the order their cards begin.
TEST(VCardReader, CardsThatNeverEndAndCardsInsideCards) {
    const std::string text = Joined(
        {
            "BEGIN:VCARD",     // 1: its END is missing
            "FN:Cut Off",      //
            "BDAY:19700101",   //
            "BEGIN:VCARD",     // 4
            "FN:Whole",        //
            "BDAY:19800202",   //
            "END:VCARD ",      // 7: a blank after the END
            "BEGIN:VCARD",     // 8: a 2.1 card with an agent inside
            "VERSION:2.1",     //
            "N:Parent;Per",    //
            "AGENT:",          //
            "BEGIN:VCARD",     // 12
            "VERSION:2.1",     //
            "FN:The Agent",    //
            "END:VCARD",       //
            "BDAY:1950-05-05", // the parent's again
            "END:VCARD",       //
            "begin:vcard",     // 18: the file is cut off here
            "FN:Truncated",    //
            "BDAY:1990-0",     //
        },
        "\r\n");
    // The final "\r\n" is dropped so the text ends inside the last line. The unfinished BDAY is
    // kept as written, and a lower-case begin:vcard still opens a card.
    const auto contacts = Read(text.substr(0, text.size() - 2));
    struct Expected {
        std::string name;
        std::string birthday;
        int line;
        bool ended;
    };
    const std::vector<Expected> expected = {
        {"Cut Off", "19700101", 1, false},     {"Whole", "19800202", 4, true},
        {"Per Parent", "1950-05-05", 8, true}, {"The Agent", "", 12, true},
        {"Truncated", "1990-0", 18, false},
    };
    ASSERT_EQ(contacts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(contacts[i].name, expected[i].name);
        EXPECT_EQ(contacts[i].birthday, expected[i].birthday);
        EXPECT_EQ(contacts[i].line, expected[i].line);
        EXPECT_EQ(contacts[i].ended, expected[i].ended);
    }

    RegisterModel model({2026, 1, 1}, Language::kEnglish);
    const ImportResult result = ImportContacts(model, contacts);
    // Only Whole and Per Parent are added. Cut Off has a valid date but is refused because its
    // card never ended. Truncated has an unreadable date yet is refused for the same reason, so a
    // card that did not end is reported before its date is judged. Refusals appear in contact
    // order with the card's first line.
    EXPECT_EQ(ImportReport(result, Language::kEnglish),
              "Added: 2\n"
              "Already there: 0\n"
              "Not added:\n"
              "  Cut Off (line 1): the card has no END:VCARD; the file may be cut off\n"
              "  The Agent (line 12): no birthday\n"
              "  Truncated (line 18): the card has no END:VCARD; the file may be cut off\n");
}

TEST(VCardReader, BackslashPairsThatMeanNothingStay) {
    // Only the escapes for backslash, comma, semicolon, n and N are undone. Any other backslash
    // pair, such as \U or \', keeps both characters, and a lone trailing backslash stays. In the
    // first card FN wins over the N that follows it.
    const auto contacts = Read("BEGIN:VCARD\n"
                               "FN:C:\\Users\\Ann\\, Jr.\\;x\\\\y\\nz\\\n"
                               "N:O\\'Brien\\;Smith;C:\\Users\n"
                               "END:VCARD\n"
                               "BEGIN:VCARD\n"
                               "N:O\\'Brien\\;Smith;C:\\Users\n"
                               "END:VCARD\n");
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].name, "C:\\Users\\Ann, Jr.;x\\y\nz\\");
    // An escaped semicolon in N does not split components, so O\'Brien;Smith stays the family part
    // after the given part C:\Users.
    EXPECT_EQ(contacts[1].name, "C:\\Users O\\'Brien;Smith");
}

// Two property heads are each folded over twenty thousand continuation lines. They must not stop
// the reader, and they must not swallow the FN and BDAY lines around them.
TEST(VCardReader, ALongFoldedHeadWithoutAColon) {
    std::string text = "BEGIN:VCARD\r\nX-LONG;A=1";
    for (int i = 0; i < 20000; ++i) {
        text += "\r\n ;A=1";
    }
    // The first head gets its colon only on its last folded line. The unfolded X-NO-COLON line
    // never has one.
    text += "\r\n :value\r\nFN:Ann\r\nX-NO-COLON";
    for (int i = 0; i < 20000; ++i) {
        text += "\r\n x";
    }
    text += "\r\nBDAY:19700101\r\nEND:VCARD\r\n";
    const auto contacts = Read(text);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].name, "Ann");
    EXPECT_EQ(contacts[0].birthday, "19700101");
}

TEST(VCardReader, NotAVCard) {
    // A CSV sample, an empty text, and a text with other words before its first BEGIN:VCARD are
    // all refused. A UTF-8 byte order mark and a blank line before a lower-case begin:vcard are
    // accepted.
    EXPECT_FALSE(
        ReadVCards(test::ReadBytes(std::string(JUBELIO_VCARD_SAMPLES) + "/not-a-vcard.csv")));
    EXPECT_FALSE(ReadVCards(""));
    EXPECT_FALSE(ReadVCards("\n\nhello\nBEGIN:VCARD\nEND:VCARD\n"));
    EXPECT_TRUE(ReadVCards("\xEF\xBB\xBF\r\nbegin:vcard\r\nFN:A\r\nend:vcard\r\n"));
}

TEST(VCardReader, UnknownEncodingLeavesTheNameUndecoded) {
    // An unknown CHARSET leaves nameDecoded false even for a plain ASCII name. The flag follows
    // whether the named set could be used, not whether the bytes changed.
    const auto contacts =
        ReadVCards("BEGIN:VCARD\nFN;CHARSET=X-UNHEARD-OF:Anna\nBDAY:19620307\nEND:VCARD\n");
    ASSERT_TRUE(contacts);
    ASSERT_EQ(contacts->size(), 1u);
    EXPECT_FALSE((*contacts)[0].nameDecoded);
}

// glibc's iconv takes the old UTF-8's lead bytes from 0xF5 on as UTF-8; they are no text.
TEST(VCardReader, BytesBeyondUnicodeInAUtf8NameLeaveItUndecoded) {
    const auto contacts =
        ReadVCards("BEGIN:VCARD\nFN;CHARSET=\"utf-8\":Zo\xC3\xAB\xF5\xBA\xB1\xBB\nEND:VCARD\n");
    ASSERT_TRUE(contacts);
    ASSERT_EQ(contacts->size(), 1u);
    EXPECT_FALSE((*contacts)[0].nameDecoded);
    // The valid part is kept, and each of the four bytes after it becomes its own replacement
    // character.
    EXPECT_EQ((*contacts)[0].name, "Zo\xC3\xAB\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Dashed and compact dates are both accepted, and a time after T is left out of the date. --MMDD
// and --MM-DD give year 0 with hasYear false. Dates off the calendar, partial dates and free text
// give no value. Year 1900 refuses 29 February while 2000 accepts it.
TEST(VCardReader, BirthDates) {
    struct Case {
        const char* text;
        std::optional<std::array<int, 3>> date; // year, month, day
        bool hasYear;
        std::optional<int> omittedYear = std::nullopt; // as X-APPLE-OMIT-YEAR names it
    };
    // When the date's year equals omittedYear the year is dropped, so 29 February passes even with
    // 1900. A different year is kept, and 1604 with no omittedYear stays a real year.
    const std::vector<Case> cases = {
        {"1962-03-07", std::array{1962, 3, 7}, true},
        {"19620307", std::array{1962, 3, 7}, true},
        {"19620307T120000", std::array{1962, 3, 7}, true},
        {"1962-03-07T00:00:00Z", std::array{1962, 3, 7}, true},
        {"2000-02-29", std::array{2000, 2, 29}, true},
        {"--0412", std::array{0, 4, 12}, false},
        {"--04-12", std::array{0, 4, 12}, false},
        {"1900-02-29", std::nullopt, false},
        {"1962-13-01", std::nullopt, false},
        {"1962-04-31", std::nullopt, false},
        {"1962", std::nullopt, false},
        {"1962-03", std::nullopt, false},
        {"circa 1800", std::nullopt, false},
        {"", std::nullopt, false},
        {"--0229", std::array{0, 2, 29}, false},
        {"--0230", std::nullopt, false},
        // Apple's placeholder year is no year, whichever year the parameter names.
        {"1604-04-07", std::array{0, 4, 7}, false, 1604},
        {"16040407", std::array{0, 4, 7}, false, 1604},
        {"1604-02-29", std::array{0, 2, 29}, false, 1604},
        {"1900-02-29", std::array{0, 2, 29}, false, 1900},
        {"1900-02-30", std::nullopt, false, 1900},
        {"1990-03-15", std::array{1990, 3, 15}, true, 1604},
        {"1604-04-07", std::array{1604, 4, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseBirthDate(c.text, c.omittedYear);
        // Presence is compared first, since the fields may be read only when a value exists.
        ASSERT_EQ(parsed.has_value(), c.date.has_value());
        if (parsed) {
            EXPECT_EQ((std::array{parsed->year, parsed->month, parsed->day}), *c.date);
            EXPECT_EQ(parsed->hasYear, c.hasYear);
        }
    }
}

// X-APPLE-OMIT-YEAR as Apple's address books and the CardDAV servers they sync with write it:
// with a year, quoted or not, or (vCard 2.1) alone, which names 1604.
TEST(VCardReader, TheYearThatXAppleOmitYearNames) {
    const auto contacts =
        Read("BEGIN:VCARD\nFN:A\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-04-07\nEND:VCARD\n"
             "BEGIN:VCARD\nFN:B\nbday;x-apple-omit-year=\"1900\";VALUE=date:1900-"
             "02-29\nEND:VCARD\n"
             "BEGIN:VCARD\nVERSION:2.1\nFN:C\nBDAY;X-APPLE-OMIT-YEAR:16041130\n"
             "END:VCARD\n"
             "BEGIN:VCARD\nFN:D\nBDAY;X-APPLE-OMIT-YEAR=yes:1604-01-01\nEND:VCARD\n"
             "BEGIN:VCARD\nFN:E\nBDAY:1604-04-07\nEND:VCARD\n");
    const std::vector<std::optional<int>> expected = {1604, 1900, 1604, 1604, std::nullopt};
    ASSERT_EQ(contacts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(contacts[i].omittedYear, expected[i]) << contacts[i].name;
    }
    // The reader keeps the birthday text as written. The year is dropped only when that text is
    // parsed with omittedYear.
    EXPECT_EQ(contacts[1].birthday, "1900-02-29");
}

// The three forms of a birthday without a year: vCard 4.0's --MMDD and --MM-DD and Apple's
// placeholder year. Each person is added with an empty year text, once, and is not the person of
// the same name and date in the year 0 or in a real year.
TEST(VCardImport, BirthdaysWithoutAYearInTheirThreeForms) {
    const std::string file = "BEGIN:VCARD\nVERSION:4.0\nFN:Ada Berg\nBDAY:--0415\nEND:VCARD\n"
                             "BEGIN:VCARD\nVERSION:4.0\nFN:Bo Lie\nBDAY:--02-29\nEND:VCARD\n"
                             "BEGIN:VCARD\nVERSION:3.0\nFN:Forrest Gump\n"
                             "BDAY;X-APPLE-OMIT-YEAR=1604:1604-04-07\nEND:VCARD\n"
                             "BEGIN:VCARD\nVERSION:3.0\nFN:Cy Dahl\n"
                             "BDAY;X-APPLE-OMIT-YEAR=1604:1990-03-15\nEND:VCARD\n";
    RegisterModel model({2026, 1, 1}, Language::kEnglish);
    // Records read name#day month year#. Ada Berg with year 0 and Forrest Gump in the real year
    // 1604 must not count as the no-year people the file brings.
    model.Load({"Ada Berg#15 4 0#", "Forrest Gump#7 4 1604#"}, RegisterModel::LoadMode::kReplace);
    const ImportResult result = ImportContacts(model, Read(file));
    // All four are added. Cy Dahl keeps 1990 because the omitted year names 1604, and the other
    // three get an empty year text.
    EXPECT_EQ(result.added, 4);
    EXPECT_TRUE(result.refused.empty());
    const std::set<std::string> records(model.Lists().RecordsBySlot().begin(),
                                        model.Lists().RecordsBySlot().end());
    EXPECT_EQ(records, (std::set<std::string>{"Ada Berg#15 4 0#", "Forrest Gump#7 4 1604#",
                                              "Ada Berg#15 4 #", "Bo Lie#29 2 #",
                                              "Forrest Gump#7 4 #", "Cy Dahl#15 3 1990#"}));
    // A second import matches all four on the empty year, so nobody is doubled.
    const ImportResult again = ImportContacts(model, Read(file));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyThere, 4);
}

TEST(VCardImport, AddsThroughTheInsertionRulesAndListsTheRest) {
    const Date today{2026, 12, 14};
    RegisterModel model(today, Language::kNorwegian);
    // Already in the register, with the date written as the person dialog may store it.
    const std::string existing = "Per Olsen, junior#29 02 1960# #1990 ring";
    model.Load({existing}, RegisterModel::LoadMode::kReplace);

    std::vector<VCardContact> contacts;
    for (const char* file : {"phone-2.1.vcf", "thunderbird-3.0.vcf", "kde-4.0.vcf"}) {
        const auto read = ReadSample(file);
        contacts.insert(contacts.end(), read.begin(), read.end());
    }
    // Three contacts are built by hand: one with no name, one whose name holds #, the field
    // separator of a record, and a copy of the first sample contact.
    contacts.push_back({"", "19620307", true});
    contacts.push_back({"Hash # Name", "19620307", true});
    contacts.push_back(contacts[0]); // the same person twice in the file

    const ImportResult result = ImportContacts(model, contacts);
    const RegisterLists& lists = model.Lists();
    // The samples hold ten contacts, three hand-built ones make thirteen, and four of them are
    // refused: Kari Berg, Gammel Tekst, the nameless one and Hash # Name. Per Olsen matches the
    // loaded record despite its zero-padded month and extra fields, and the copy of Bjørn matches
    // the one just added, giving two already there. That leaves seven added, and eight records
    // with the loaded one.
    EXPECT_EQ(result.added, 7);
    EXPECT_EQ(result.alreadyThere, 2);
    ASSERT_EQ(lists.Count(), 8u);

    std::vector<std::string> records;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.push_back(lists.Record(i));
        // Every display line must equal what MakeDisplayLine gives for its record with the model's
        // today and language.
        EXPECT_EQ(lists.Line(i), MakeDisplayLine(lists.Record(i), today, Language::kNorwegian));
    }
    // Chronological from today, 14 December.
    const std::string longName = std::string(
        "Kristoffer Alexander Johannessen-Haugland med et navn som må bråtes over to linjer");
    const std::vector<std::string> expected = {
        std::string("Anna Marie Lind Sørensen og en veldig lang tekst som går over flere linjer") +
            "#31 12 1975#",
        std::string("Ingrid Ødegård#1 1 1903#"),
        std::string("张伟#1 1 1985#"),
        existing,
        std::string("Bjørn Ødegård#7 3 1962#"),
        // Birthdays without a year (--04-12, --0412) keep an empty year text.
        std::string("Mona Dag#12 4 #"),
        std::string("Lise Uten År#12 4 #"),
        longName + "#14 7 1980#",
    };
    EXPECT_EQ(records, expected);

    // A refusal shows the card's line only for contacts read from a file. Hand-built ones show
    // none, and a nameless contact is shown as "-".
    const std::string report = ImportReport(result, Language::kNorwegian);
    EXPECT_EQ(report, "Lagt til: 7\n"
                      "Fantes fra før: 2\n"
                      "Ikke lagt til:\n"
                      "  Kari Berg (linje 14): uten fødselsdag\n"
                      "  Gammel Tekst (linje 11): fødselsdagen kan ikke leses\n"
                      "  -: uten navn\n"
                      "  Hash # Name: navnet har tegn registeret ikke kan lagre\n");
    EXPECT_TRUE(ImportReport(result, Language::kEnglish)
                    .starts_with("Added: 7\nAlready there: 2\nNot added:\n"));
}

TEST(VCardImport, LongNamesAreCutAsNewCutsThem) {
    RegisterModel model({2026, 1, 1}, Language::kEnglish);
    const std::string name(250, 'n');
    // A 250-character name is cut to kMaxNameLength characters and added, not refused.
    const ImportResult result = ImportContacts(model, {{name, "1962-03-07", true}});
    ASSERT_EQ(result.added, 1);
    EXPECT_EQ(model.Record(0), std::string(kMaxNameLength, 'n') + "#7 3 1962#");
}

TEST(VCardImport, LineBreaksInANameBecomeBlanksAndNeverARecordOfTheirOwn) {
    // CR LF, a lone LF, the \n and \N escapes, and the two multi-byte line breaks in the 4.0 card
    // each become one blank. Ann's name therefore cannot put a line starting with 1001: into the
    // register text.
    const std::string file =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:Ann=0D=0A1001:Eve\r\n"
        "BDAY:19700101\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:Bo=0ACy\r\n"
        "BDAY:19710202\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Di\\nEd\\NFu\r\nBDAY:19720303\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Fay\xE2\x80\xA8Gil\xC2\x85Hal\r\nBDAY:19730404\r\n"
        "END:VCARD\r\n";
    const auto contacts = Read(file);
    RegisterModel model({2026, 1, 1}, Language::kEnglish);
    const RegisterLists& lists = model.Lists();
    const ImportResult result = ImportContacts(model, contacts);
    EXPECT_EQ(result.added, 4);
    EXPECT_TRUE(result.refused.empty());
    std::set<std::string> records;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.insert(lists.Record(i));
    }
    EXPECT_EQ(records, (std::set<std::string>{"Ann 1001:Eve#1 1 1970#", "Bo Cy#2 2 1971#",
                                              "Di Ed Fu#3 3 1972#", "Fay Gil Hal#4 4 1973#"}));
    // One line of the register file per person.
    const std::string text = ComposeRegisterText(lists, false);
    std::size_t lines = 0;
    for (std::string_view rest = text; !rest.empty(); ++lines) {
        const auto end = rest.find("\r\n");
        // Stopping here keeps remove_prefix from being handed npos + 2 when no CR LF is left.
        ASSERT_NE(end, std::string_view::npos);
        EXPECT_TRUE(rest.starts_with("1001:"));
        EXPECT_EQ(rest.substr(0, end).find_first_of("\r\n"), std::string_view::npos);
        rest.remove_prefix(end + 2);
    }
    EXPECT_EQ(lines, 4u);

    // A re-import matches on the names with their blanks, so all four are already there.
    const ImportResult again = ImportContacts(model, contacts);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyThere, 4);
}

TEST(VCardImport, ControlCharactersAreRefusedAndNamed) {
    // Each card's name holds one control character: ESC, BEL, NUL from quoted-printable, a C1
    // control as two UTF-8 bytes, DEL and a tab. Ida's bytes, read without a CHARSET, yield
    // U+0081. Every one is refused, and none is added.
    const std::string file = "BEGIN:VCARD\nFN:Ann\x1B[2J\nBDAY:19700101\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:Bo=07\nBDAY:19700101\n"
                             "END:VCARD\n"
                             "BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:Cy=00Di\nBDAY:19700101\n"
                             "END:VCARD\n"
                             "BEGIN:VCARD\nFN:Ed\xC2\x9B"
                             "1m\nBDAY:19700101\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN:Fay\x7F\nBDAY:19700101\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN:Gil\tHal\nBDAY:19700101\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN:Ida\x81\xF8\nBDAY:19700101\nEND:VCARD\n";
    RegisterModel model({2026, 1, 1}, Language::kEnglish);
    const ImportResult result = ImportContacts(model, Read(file));
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(model.Count(), 0u);
    // These are the offending code points, in card order, each as it must be recorded in the
    // refusal.
    const std::vector<char32_t> expected = {0x1B, 0x07, 0x00, 0x9B, 0x7F, 0x09, 0x81};
    ASSERT_EQ(result.refused.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.refused[i].reason, RefusalReason::ControlCharacter) << i;
        EXPECT_EQ(result.refused[i].character, expected[i]) << i;
    }
    const std::string fffd = "\xEF\xBF\xBD";
    for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
        const std::string report = ImportReport(result, language);
        // The report must not print the control character itself. It shows a replacement character
        // in its place and names the code point as U+ hex, in both languages.
        EXPECT_TRUE(ShowsNoControlCharacter(report)) << report;
        const std::string line = language == Language::kEnglish
                                     ? "  Ann" + fffd +
                                           "[2J (line 1): the name holds a control character, "
                                           "U+001B\n"
                                     : "  Ann" + fffd +
                                           "[2J (linje 1): navnet har et kontrolltegn, "
                                           "U+001B\n";
        EXPECT_NE(report.find(line), std::string::npos) << report;
        EXPECT_NE(report.find("  Cy" + fffd + "Di ("), std::string::npos) << report;
    }
}

TEST(VCardImport, ReimportingTheSameFileAddsNobody) {
    // Twins share a birthday, so the chronological rule puts each at the other's place.
    const std::string file = "BEGIN:VCARD\nFN:Ada Berg\nBDAY:1990-06-15\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN:Ida Berg\nBDAY:1990-06-15\nEND:VCARD\n"
                             "BEGIN:VCARD\nFN:Per Lund\nBDAY:1980-01-01\nEND:VCARD\n";
    RegisterModel model({2026, 3, 1}, Language::kEnglish);
    // Ola Berg already has the twins' birthday and must not be taken for either of them.
    model.Load({"Ola Berg#15 6 1990#"}, RegisterModel::LoadMode::kReplace);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const ImportResult result = ImportContacts(model, Read(file));
        EXPECT_EQ(result.added, round == 0 ? 3 : 0);
        EXPECT_EQ(result.alreadyThere, round == 0 ? 0 : 3);
        // The count stays at four in every round: Ola and the three from the file.
        EXPECT_EQ(model.Count(), 4u);
    }
    // So the calendar holds every person once, each with a UID of its own.
    const std::string calendar = ComposeCalendar(model.Lists(), {}, "20260301T000000Z").text;
    std::set<std::string> uids;
    for (auto at = calendar.find("UID:"); at != std::string::npos;
         at = calendar.find("UID:", at + 1)) {
        // Each UID is taken up to its CR LF. Four distinct values mean every person appears once
        // and no two share a UID.
        uids.insert(calendar.substr(at, calendar.find("\r\n", at) - at));
    }
    EXPECT_EQ(uids.size(), 4u);
}

// Against the chronological rule applied one contact at a time, after a look for the same person
// through the whole register: equal lists, on registers in that order and in any of the others,
// forwards and reversed.
TEST(VCardImport, PlacesAsTheChronologicalRuleOneByOne) {
    // The fixed seed gives the same 500 rounds on every run, so a failing round can be repeated by
    // its number.
    std::mt19937 random(20261214);
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    // The names differ only in case or by an added word, and the dates span three days, three
    // months and two years. Many contacts therefore collide with records or with each other.
    const std::vector<std::string> names = {"Ann", "ann", "Bo", "Ann Berg", "Cy"};
    const auto record = [&] {
        return names[static_cast<std::size_t>(pick(0, 4))] + "#" + std::to_string(pick(1, 3)) +
               " " + std::to_string(pick(1, 3)) + " " + std::to_string(pick(1990, 1991)) + "#";
    };
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        // Today falls among those same early days in the year 2000, so birthdays land on both
        // sides of it.
        const Date today{2000, pick(1, 3), pick(1, 3)};
        RegisterModel model(today, Language::kEnglish);
        std::vector<std::string> loaded;
        for (int i = pick(0, 12); i > 0; --i) {
            loaded.push_back(record());
        }
        model.SetReversed(pick(0, 1) == 1);
        model.Load(loaded, RegisterModel::LoadMode::kReplace);
        // The register is reversed or not, loaded, given a sort order from 0 to 3 and rebuilt, all
        // before the import.
        model.SetOrder(static_cast<SortOrder>(pick(0, 3)));
        model.Rebuild();
        const RegisterLists& before = model.Lists();
        std::vector<VCardContact> contacts;
        for (int i = pick(0, 12); i > 0; --i) {
            const PersonRecord person = ParseRecord(record());
            contacts.push_back(
                {person.name, person.year + "-0" + person.month + "-0" + person.day});
        }

        // The expected lists start as a copy of the register and grow one contact at a time. A
        // contact that IsSamePerson finds anywhere in the copy is skipped. Otherwise
        // InsertChronological places it, with 1 passed when the model is reversed.
        RegisterLists expected = before;
        int added = 0;
        for (const VCardContact& contact : contacts) {
            const auto birth = ParseBirthDate(contact.birthday);
            ASSERT_TRUE(birth);
            const std::string r =
                ComposeRecord(contact.name, std::to_string(birth->day),
                              std::to_string(birth->month), std::to_string(birth->year), "");
            bool there = false;
            for (std::size_t i = 0; i < expected.Count(); ++i) {
                // Once a match is found, the || skips every further IsSamePerson call.
                there = there || IsSamePerson(r, expected.Record(i));
            }
            if (!there) {
                InsertChronological(expected, r, MakeDisplayLine(r, today, Language::kEnglish),
                                    model.Reversed() ? 1 : 0, today);
                ++added;
            }
        }

        const ImportResult result = ImportContacts(model, contacts);
        const RegisterLists& lists = model.Lists();
        EXPECT_EQ(result.added, added);
        // No contact here can be refused, since every name and date is valid. Each one is
        // therefore either added or already there.
        EXPECT_EQ(result.added + result.alreadyThere, static_cast<int>(contacts.size()));
        ASSERT_EQ(lists.Count(), expected.Count());
        for (std::size_t i = 0; i < lists.Count(); ++i) {
            EXPECT_EQ(lists.Record(i), expected.Record(i)) << i;
            EXPECT_EQ(lists.Line(i), expected.Line(i)) << i;
        }
    }
}

} // namespace
} // namespace jubelio
