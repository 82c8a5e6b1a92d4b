// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the bytes of a register file from the record store, full and reduced.
#include "storage/register_file.h"

#include "storage_test_support.h"

#include <string>
#include <vector>

namespace jubelio {
namespace {

// Lets GoogleTest print a case by its name.
using test::PrintTo;

using Records = std::vector<std::string>;

// Each record goes in at index Count(), so the store keeps the vector's order; the second text
// given to Insert never shows up in any expected bytes.
RegisterLists ListsOf(const Records& records) {
    RegisterLists lists;
    for (const auto& record : records) {
        lists.Insert(lists.Count(), record, "line of " + record);
    }
    return lists;
}

// One composition: the records in store order, whether the reduced form is wanted, and the exact
// file bytes expected.
struct ComposeCase {
    const char* name;
    Records records;
    bool reduced;
    std::string bytes;
};

// The full form writes "1001:" + record + CRLF and skips records of two characters or fewer. The
// reduced form keeps every record but only up to its date, padding a missing one, so "a" becomes
// "1001:a#  #".
const ComposeCase kComposeCases[] = {
    {"EmptyRegisterGivesNoBytes", {}, false, ""},
    {"EmptyRegisterReducedGivesNoBytes", {}, true, ""},
    {"StoreOrderWithCrLf",
     {"Per#1 1 1990#", "Anna#7 3 1962##1998 ring#2001 trip"},
     false,
     "1001:Per#1 1 1990#\r\n1001:Anna#7 3 1962##1998 ring#2001 trip\r\n"},
    {"RecordsUpToTwoCharactersSkipped",
     {"", "a", "ab", "abc", "Anna#7 3 1962#"},
     false,
     "1001:abc\r\n1001:Anna#7 3 1962#\r\n"},
    {"ReducedDropsMemo",
     {"Anna#07 03 1962##1998 ring", "Per#1 1 -44# #2001 trip"},
     true,
     "1001:Anna#07 03 1962#\r\n1001:Per#1 1 -44#\r\n"},
    {"ReducedWritesEveryRecord",
     {"", "a", "ab"},
     true,
     "1001:#  #\r\n1001:a#  #\r\n1001:ab#  #\r\n"},
    {"LineBreakInRecordWrittenUnchanged",
     {"Anna#7 3 1962##1998 ring\nmore"},
     false,
     "1001:Anna#7 3 1962##1998 ring\nmore\r\n"},
};

class Compose : public testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, GivesTheFileBytes) {
    EXPECT_EQ(ComposeRegisterText(ListsOf(GetParam().records), GetParam().reduced),
              GetParam().bytes);
}

// test::CaseName names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Registers, Compose, testing::ValuesIn(kComposeCases), test::CaseName);

// A 40000-character record and a trailing blank must survive composing, saving and reading
// unchanged, so compose and the reader agree on the line rules.
TEST(ComposeAndRead, RegisterComesBackInStoreOrder) {
    const Records records = {"Per#1 1 1990#", "Anna#7 3 1962##1998 ring",
                             std::string(40000, 'x') + "#1 2 3#", "Zoe#31 12 2001# "};
    test::TempDir dir;
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", ComposeRegisterText(ListsOf(records), false)), 0);
    EXPECT_EQ(ReadRegisterLines(dir / "data.jub").records, records);
}

} // namespace
} // namespace jubelio
