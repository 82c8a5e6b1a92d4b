// SPDX-License-Identifier: GPL-3.0-or-later
// vCard files written by phones, address books and other vCard libraries (tests/data/vcard; its
// README says where each comes from): every card's name and birthday as the file gives them, and
// the import's report of them free of control characters.
#include "core/contacts_import.h"
#include "storage/vcard_reader.h"

#include "res/import_report.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace jubelio {
namespace {

// One corpus file, named relative to the corpus folder, and what ReadVCards must give for it.
struct Sample {
    const char* file;
    // Name and birthday of each card, in the order of their BEGIN:VCARD lines.
    std::vector<std::pair<std::string, std::string>> cards;
};

// Names and birthdays are compared as the reader gives them: an empty name stands for a card that
// yields none, and birthdays keep each file's own form, such as "19800101", "1975-08-20" or
// "--0203" with no year, so the reader is expected to leave dates as written.
const std::vector<Sample> kSamples = {
    {"android-vcard/v21_adr_multiple_line.vcf", {{"bogus", "20081203"}}},
    {"android-vcard/v21_android_custom_prop.vcf", {{"", ""}}},
    // FN is "A;B\C\;D:E\\": "\;" and "\\" are escapes, "\C" is not.
    {"android-vcard/v21_backslash.vcf", {{"A;B\\C;D:E\\", ""}}},
    {"android-vcard/v21_base64_no_2_crlf.vcf", {{"fullname", ""}}},
    {"android-vcard/v21_blackberry_photo.vcf", {{"boogie", ""}}},
    {"android-vcard/v21_complicated.vcf", {{"Joe Due", "19800101"}}},
    {"android-vcard/v21_im.vcf", {{"", ""}}},
    {"android-vcard/v21_invalid_comment_line.vcf", {{"Conference Call", ""}}},
    {"android-vcard/v21_invalid_multiple_line.vcf", {{"Omega", ""}}},
    {"android-vcard/v21_japanese_1.vcf", {{"安藤ロイド", ""}}},
    {"android-vcard/v21_japanese_2.vcf", {{"安藤 ロイド 1", ""}}},
    {"android-vcard/v21_japanese_3.vcf", {{"伊能 圭一 伊予", ""}}},
    {"android-vcard/v21_malformed_photo.vcf", {{"fullname", ""}}},
    {"android-vcard/v21_multiple_entry.vcf",
     {{"安藤ロイド3", ""}, {"安藤ロイド4", ""}, {"安藤ロイド5", ""}}},
    {"android-vcard/v21_nest.vcf", {{"parent", ""}, {"nest1", ""}, {"nest2", ""}}},
    {"android-vcard/v21_org_before_title.vcf", {{"Normal Guy", ""}}},
    {"android-vcard/v21_pref_handling.vcf", {{"Smith", ""}}},
    {"android-vcard/v21_simple_1.vcf", {{"Roid Ando", ""}}},
    {"android-vcard/v21_simple_2.vcf", {{"Ando Roid", ""}}},
    {"android-vcard/v21_simple_3.vcf", {{"Ando Roid", ""}}},
    {"android-vcard/v21_sip.vcf", {{"Android", ""}}},
    {"android-vcard/v21_title_before_org.vcf", {{"Nice Guy", ""}}},
    {"android-vcard/v21_winmo_65.vcf", {{"Example", ""}}},
    {"android-vcard/v21_x_android_custom_after_photo.vcf", {{"Roid Ando", "1975-08-20"}}},
    {"android-vcard/v21_x_param.vcf", {{"Roid Ando", ""}}},
    {"android-vcard/v30_comma_separated.vcf", {{"G M F", ""}}},
    {"android-vcard/v30_ios_613_multiline.vcf", {{"Bob Smith", ""}}},
    {"android-vcard/v30_japanese.vcf", {{"伊能 圭一 伊予", ""}}},
    {"android-vcard/v30_multibyte_param.vcf", {{"G M F", ""}}},
    {"android-vcard/v30_pager.vcf", {{"G M F", ""}}},
    {"android-vcard/v30_pause_wait.vcf", {{"Pause Wait", ""}}},
    {"android-vcard/v30_simple.vcf", {{"And Roid", ""}}},
    {"android-vcard/v30_sip.vcf", {{"Android", ""}}},
    {"android-vcard/v40_sip.vcf", {{"安藤 ロイド", ""}}},
    {"android-vcard/v40_sort_as.vcf", {{"安藤 ロイド", ""}}},
    {"ez-vcard/John_Doe_ANDROID.vcf",
     {{"", ""},
      {"", ""},
      {"Ñ Ñ Ñ Ñ Ñ ", ""},
      {"Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ", ""},
      {"Ñ Ñ Ñ Ñ ", ""},
      {"ÑÑÑÑ", ""}}},
    {"ez-vcard/John_Doe_BLACK_BERRY.vcf", {{"John Doe", ""}}},
    {"ez-vcard/John_Doe_EVOLUTION.vcf", {{"Mr. John Richter, James Doe Sr.", "1980-03-22"}}},
    {"ez-vcard/John_Doe_GMAIL.vcf", {{"Mr. John Richter, James Doe Sr.", "1980-03-22"}}},
    {"ez-vcard/John_Doe_IPHONE.vcf", {{"Mr. John Richter James Doe Sr.", "2012-06-06"}}},
    {"ez-vcard/John_Doe_LOTUS_NOTES.vcf", {{"Mr. Doe John I Johny", "1980-05-21"}}},
    {"ez-vcard/John_Doe_MAC_ADDRESS_BOOK.vcf", {{"Mr. John Richter,James Doe Sr.", "2012-06-06"}}},
    {"ez-vcard/John_Doe_MS_OUTLOOK.vcf", {{"Mr. John Richter James Doe Sr.", "19800322"}}},
    {"ez-vcard/fullcontact.vcf", {{"Prefix FirstName MiddleName LastName Suffix", "20160801"}}},
    {"ez-vcard/gmail-list.vcf", {{"Arnold Smith", ""}, {"Chris Beatle", ""}, {"Doug White", ""}}},
    {"ez-vcard/gmail-single.vcf", {{"Greg Dartmouth", "1960-09-10"}}},
    {"ez-vcard/gmail-single2.vcf", {{"VCard Test", "1912-06-23"}}},
    {"ez-vcard/issue114.vcf", {{"Dummy, Dummy", ""}}},
    {"ez-vcard/outlook-2003.vcf", {{"John Doe III", "19800321"}}},
    {"ez-vcard/outlook-2007.vcf", {{"Mr. Michael Angstadt Jr.", "19220310"}}},
    {"ez-vcard/rfc2426-example.vcf", {{"Frank Dawson", ""}, {"Tim Howes", ""}}},
    {"ez-vcard/rfc6350-example.vcf", {{"Simon Perreault", "--0203"}}},
    {"ez-vcard/thunderbird-MoreFunctionsForAddressBook-extension.vcf",
     {{"John Doe", "1970-09-21"}}},
    {"python-vobject/radicale-1587.vcf", {{"Given Family", ""}}},
    {"sabre-vobject/issue153.vcf", {{"Test Benutzer", ""}}},
    {"sabre-vobject/issue64.vcf", {{"", ""}}},
};

TEST(VCardCorpus, NamesAndBirthdaysOfFilesFromOtherPrograms) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        // The folder comes from the JUBELIO_VCARD_CORPUS macro, and sample.file is appended to it
        // after a slash.
        const std::string text =
            test::ReadBytes(std::string(JUBELIO_VCARD_CORPUS) + "/" + sample.file);
        // An ASSERT inside the loop returns from the whole test, so a missing or empty file stops
        // the remaining samples as well.
        ASSERT_FALSE(text.empty());
        const auto contacts = ReadVCards(text);
        ASSERT_TRUE(contacts);
        // The counts must match before the cards are compared by index, or the loop below could
        // index past the end of sample.cards.
        ASSERT_EQ(contacts->size(), sample.cards.size());
        for (std::size_t i = 0; i < contacts->size(); ++i) {
            SCOPED_TRACE(i);
            const VCardContact& contact = (*contacts)[i];
            EXPECT_EQ(contact.name, sample.cards[i].first);
            EXPECT_EQ(contact.birthday, sample.cards[i].second);
            // Every card in the corpus, including the nested ones and those with empty names, must
            // have nameDecoded and ended set.
            EXPECT_TRUE(contact.nameDecoded);
            EXPECT_TRUE(contact.ended);
        }

        // A fresh model for each file, so a card can be "already there" only because of an earlier
        // card in the same file.
        RegisterModel model({2026, 1, 1}, Language::kEnglish);
        const ImportResult result = ImportContacts(model, *contacts);
        // Each card must land in exactly one of the three outcomes, so the three counts add up to
        // the number of cards read.
        EXPECT_EQ(result.added + result.alreadyThere + static_cast<int>(result.refused.size()),
                  static_cast<int>(contacts->size()));
        const std::string report = ImportReport(result, Language::kEnglish);
        // The explicit length of 5 keeps the leading NUL in the set instead of letting it end the
        // string; LF is not in the set, so the report may still break lines.
        EXPECT_EQ(report.find_first_of(std::string("\0\t\r\x1B\x7F", 5)), std::string::npos);
    }
}

} // namespace
} // namespace jubelio
