// The vCard reader on hand-made files in the shapes phones, Thunderbird and KDE write (2.1 with
// quoted-printable and character sets, 3.0 folded, 4.0), and the import through the insertion
// rules.
#include "cli/vcard_import.h"
#include "cli/vcard_reader.h"

#include "core/cp1252.h"
#include "core/display_line.h"
#include "core/display_order.h"
#include "core/record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace jubelio::cli {
namespace {

std::vector<VCardContact> ReadSample(std::string_view file) {
    const std::string text =
        test::ReadBytes(std::string(JUBELIO_VCARD_SAMPLES) + "/" + std::string(file));
    EXPECT_FALSE(text.empty()) << file;
    const auto contacts = ReadVCards(text);
    EXPECT_TRUE(contacts) << file;
    return contacts.value_or(std::vector<VCardContact>{});
}

TEST(VCardReader, NamesAndBirthdaysOfEachVersion) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::pair<std::string, std::string>> contacts;
    };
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
        ASSERT_EQ(contacts.size(), c.contacts.size());
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            EXPECT_EQ(contacts[i].name, c.contacts[i].first);
            EXPECT_EQ(contacts[i].birthday, c.contacts[i].second);
            EXPECT_TRUE(contacts[i].nameDecoded);
        }
    }
}

TEST(VCardReader, NotAVCard) {
    EXPECT_FALSE(
        ReadVCards(test::ReadBytes(std::string(JUBELIO_VCARD_SAMPLES) + "/not-a-vcard.csv")));
    EXPECT_FALSE(ReadVCards(""));
    EXPECT_FALSE(ReadVCards("\n\nhello\nBEGIN:VCARD\nEND:VCARD\n"));
    EXPECT_TRUE(ReadVCards("\xEF\xBB\xBF\r\nbegin:vcard\r\nFN:A\r\nend:vcard\r\n"));
}

TEST(VCardReader, UnknownEncodingLeavesTheNameUndecoded) {
    const auto contacts =
        ReadVCards("BEGIN:VCARD\nFN;CHARSET=X-UNHEARD-OF:Anna\nBDAY:19620307\nEND:VCARD\n");
    ASSERT_TRUE(contacts);
    ASSERT_EQ(contacts->size(), 1u);
    EXPECT_FALSE((*contacts)[0].nameDecoded);
}

TEST(VCardReader, BirthDates) {
    struct Case {
        const char* text;
        std::optional<std::array<int, 3>> date; // year, month, day
        bool hasYear;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseBirthDate(c.text);
        ASSERT_EQ(parsed.has_value(), c.date.has_value());
        if (parsed) {
            EXPECT_EQ((std::array{parsed->year, parsed->month, parsed->day}), *c.date);
            EXPECT_EQ(parsed->hasYear, c.hasYear);
        }
    }
}

TEST(VCardImport, AddsThroughTheInsertionRulesAndListsTheRest) {
    const Date today{2026, 12, 14};
    RegisterLists lists;
    // Already in the register, with the date written as the person dialog may store it.
    const std::string existing = "Per Olsen, junior#29 02 1960# #1990 ring";
    InsertChronological(lists, existing, MakeDisplayLine(existing, today, Language::kNorwegian), 0,
                        today);

    std::vector<VCardContact> contacts;
    for (const char* file : {"phone-2.1.vcf", "thunderbird-3.0.vcf", "kde-4.0.vcf"}) {
        const auto read = ReadSample(file);
        contacts.insert(contacts.end(), read.begin(), read.end());
    }
    contacts.push_back({"", "19620307", true});
    contacts.push_back({"Hash # Name", "19620307", true});
    contacts.push_back(contacts[0]); // the same person twice in the file

    const ImportResult result = ImportContacts(lists, contacts, today, Language::kNorwegian);
    EXPECT_EQ(result.added, 5);
    EXPECT_EQ(result.alreadyThere, 2);
    ASSERT_EQ(lists.Count(), 6u);

    std::vector<std::string> records;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.push_back(lists.Record(i));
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
        longName + "#14 7 1980#",
    };
    EXPECT_EQ(records, expected);

    const std::string report = ImportReport(result, Language::kNorwegian);
    EXPECT_EQ(report, "Lagt til: 5\n"
                      "Fantes fra før: 2\n"
                      "Ikke lagt til:\n"
                      "  Kari Berg: uten fødselsdag\n"
                      "  Lise Uten År: fødselsdag uten år\n"
                      "  Gammel Tekst: fødselsdagen kan ikke leses\n"
                      "  Mona Dag: fødselsdag uten år\n"
                      "  -: uten navn\n"
                      "  Hash # Name: navnet har tegn registeret ikke kan lagre\n");
    EXPECT_TRUE(ImportReport(result, Language::kEnglish)
                    .starts_with("Added: 5\nAlready there: 2\nNot added:\n"));
}

TEST(VCardImport, LongNamesAreCutAsNewCutsThem) {
    RegisterLists lists;
    const std::string name(250, 'n');
    const ImportResult result =
        ImportContacts(lists, {{name, "1962-03-07", true}}, {2026, 1, 1}, Language::kEnglish);
    ASSERT_EQ(result.added, 1);
    EXPECT_EQ(lists.Record(0), std::string(kMaxNameLength, 'n') + "#7 3 1962#");
}

} // namespace
} // namespace jubelio::cli
