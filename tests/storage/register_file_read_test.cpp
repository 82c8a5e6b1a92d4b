// SPDX-License-Identifier: GPL-3.0-or-later
// Reading register files and the text import: the line rules, failures, write-protected media.
#include "storage/register_file.h"

#include "core/record.h"
#include "storage_test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace jubelio {
namespace {

// Lets GoogleTest print a case by its name.
using test::PrintTo;

using test::TempDir;
using test::WriteBytes;
using Records = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::string file;
    Records records;
    // Whether the file holds a line the next save would not write back.
    bool leftOut = false;
};

const std::string kLong(100000, 'a');

const LineCase kRegisterCases[] = {
    {"CrLf",
     "1001:Anna#7 3 1962#\r\n1001:Per#1 1 1990##1998 ring\r\n",
     {"Anna#7 3 1962#", "Per#1 1 1990##1998 ring"}},
    {"BareLf",
     "1001:Anna#7 3 1962#\n1001:Per#1 1 1990##1998 ring\n",
     {"Anna#7 3 1962#", "Per#1 1 1990##1998 ring"}},
    {"MixedLineEnds", "1001:abc\n1001:def\r\n1001:ghi", {"abc", "def", "ghi"}},
    {"SixCharactersIgnoredSevenLoad", "1001:\r\n1001:X\r\n1001:\n1001:Y\n", {"X", "Y"}, true},
    {"LastLineWithoutLineEnd", "1001:abc\r\n1001:AB", {"abc", "AB"}, true},
    {"LastLineOfSixCharacters", "1001:abc\r\n1001:A", {"abc"}, true},
    {"OtherPrefixesAndEmptyLines",
     "1002:Kari#1 2 1980#\r\nKari#1 2 1980#\r\n\r\n 1001:Lars\r\n1001Ola\r\n\n1001:Ok\r\n",
     {"Ok"},
     true},
    // A CR inside a line ends no line, and becomes a blank as every line break from outside.
    {"LoneCrBecomesABlank", "1001:A\rB\r\r\n1001:\r\r\n", {"A B ", " "}, true},
    {"NothingTrimmed", "1001: Anna  #7 3 1962# \r\n", {" Anna  #7 3 1962# "}},
    // A control character keeps the record out, as for every text from outside; the save then
    // copies the file aside first.
    {"ControlCharacterKeepsTheRecordOut",
     "1001:Ann\x1B]0;x\x07#1 1 1990#\r\n1001:Tab\there#2 2 1990#\r\n1001:Bo#3 3 1990#\r\n",
     {"Bo#3 3 1990#"},
     true},
    {"LineBreakInsideRecordEndsIt",
     "1001:Anna#7 3 1962##1998 ring\nmore\r\n1001:abc\r\n",
     {"Anna#7 3 1962##1998 ring", "abc"},
     true},
    {"EmptyFile", "", {}},
    {"ByteOrderMarkAtTheStartSkipped",
     "\xEF\xBB\xBF"
     "1001:Anna#7 3 1962#\r\n",
     {"Anna#7 3 1962#"}},
    {"ByteOrderMarkLaterIsPartOfTheLine",
     "1001:abc\r\n\xEF\xBB\xBF"
     "1001:def\r\n",
     {"abc"},
     true},
    // A UTF-8 file's records are put in normalization form C, whether the file is in that form
    // as a whole or only some of its records are not.
    {"Utf8RecordsComposed",
     "\xEF\xBB\xBF"
     "1001:Zoe\xCC\x88#1 1 1990#\r\n1001:Zo\xC3\xAB#2 2 1990#\r\n",
     {"Zo\xC3\xAB#1 1 1990#", "Zo\xC3\xAB#2 2 1990#"}},
    {"Utf8ComposedFileTakenAsItIs",
     "1001:\xC5\x81ukasz#1 1 1990#\r\n1001:\xCC\x88"
     "Ann#2 2 1990#\r\n",
     {"\xC5\x81ukasz#1 1 1990#", "\xCC\x88"
                                 "Ann#2 2 1990#"}},
    {"LongRecordWhole", "1001:abc\r\n1001:" + kLong + "\r\n1001:def\r\n", {"abc", kLong, "def"}},
};

class RegisterLineRules : public testing::TestWithParam<LineCase> {};

TEST_P(RegisterLineRules, GiveTheRecordsInFileOrder) {
    TempDir dir;
    WriteBytes(dir / "data.jub", GetParam().file);
    RegisterFileRead read = ReadRegisterLines(dir / "data.jub");
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.records, GetParam().records);
    EXPECT_EQ(read.linesLeftOut, GetParam().leftOut);
}

INSTANTIATE_TEST_SUITE_P(Lines, RegisterLineRules, testing::ValuesIn(kRegisterCases),
                         test::CaseName);

const LineCase kImportCases[] = {
    {"CrLfAndLfAlike", "Anna#7 3 1962#\r\nPer#1 1 1990#\n", {"Anna#7 3 1962#", "Per#1 1 1990#"}},
    {"NoPrefixWanted", "1001:abc\n", {"1001:abc"}},
    {"EmptyLineIsEmptyRecord", "a\n\nb", {"a", "", "b"}},
    {"LoneCrBecomesABlank", "a\rb\n", {"a b"}},
    {"EmptyFile", "", {}},
    {"LongLineWhole", kLong + "\n", {kLong}},
};

class ImportLineRules : public testing::TestWithParam<LineCase> {};

TEST_P(ImportLineRules, GiveEveryLineAsRecord) {
    TempDir dir;
    WriteBytes(dir / "jubelio.txt", GetParam().file);
    RegisterFileRead read = ReadTextImport(dir / "jubelio.txt");
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.records, GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Lines, ImportLineRules, testing::ValuesIn(kImportCases), test::CaseName);

// A line end kept inside an imported record would end up in the middle of the record once a memo
// entry is appended, and the next save and load would cut the entry off.
TEST(TextImport, ImportedRecordKeepsAppendedMemoEntryAcrossSaveAndLoad) {
    TempDir dir;
    WriteBytes(dir / "jubelio.txt", "Anna#7 3 1962#\r\n");
    RegisterFileRead imported = ReadTextImport(dir / "jubelio.txt");
    ASSERT_EQ(imported.records.size(), 1u);

    RegisterLists lists;
    lists.Insert(0, imported.records[0] + "#1998 ring", "");
    ASSERT_EQ(SaveFileSafely(dir / "data.jub", ComposeRegisterText(lists, false)), 0);

    RegisterFileRead loaded = ReadRegisterLines(dir / "data.jub");
    ASSERT_EQ(loaded.records.size(), 1u);
    EXPECT_EQ(SplitMemoText(ParseRecord(loaded.records[0]).memo),
              std::vector<std::string>{"1998 ring"});
}

struct FailureCase {
    const char* name;
    int error;
};

class ReadFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ReadFailures, ReportTheErrorAndNoRecords) {
    TempDir dir;
    std::string path;
    if (GetParam().error == ENOENT) {
        path = dir / "missing.jub";
    } else {
        path = dir / "folder.jub";
        std::filesystem::create_directory(path);
    }
    for (auto read : {ReadRegisterLines(path), ReadTextImport(path)}) {
        EXPECT_FALSE(read.opened);
        EXPECT_EQ(read.error, GetParam().error);
        EXPECT_TRUE(read.records.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFailures,
                         testing::Values(FailureCase{"Missing", ENOENT},
                                         FailureCase{"Directory", EISDIR}),
                         test::CaseName);

// A pipe without writer, a device without end and a folder are refused at once, not read.
TEST(RegisterRead, NonRegularFilesAreRefusedWithoutBlocking) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.jub").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.jub");
    std::filesystem::create_directory(dir / "folder.jub");
    const std::pair<const char*, int> cases[] = {
        {"pipe.jub", EINVAL}, {"zero.jub", EINVAL}, {"folder.jub", EISDIR}};
    for (const auto& [name, error] : cases) {
        RegisterFileRead read = ReadRegisterLines(dir / name);
        EXPECT_FALSE(read.opened) << name;
        EXPECT_EQ(read.error, error) << name;
    }
}

// As root, permission bits let everything through; only a read-only file system proves that
// reading asks for read access alone.
TEST(RegisterRead, LoadsFromWriteProtectedMedium) {
    test::TmpfsMount medium("size=64k");
    if (!medium.Mounted()) {
        GTEST_SKIP() << medium.SkipReason();
    }
    const std::string path = medium.Path() + "/data.jub";
    WriteBytes(path, "1001:Anna#7 3 1962#\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_TRUE(medium.RemountReadOnly()) << std::strerror(errno);
    int fd = open(path.c_str(), O_RDWR);
    int openError = errno;
    if (fd >= 0) {
        close(fd);
    }
    ASSERT_EQ(fd, -1) << "the medium should refuse writing";
    ASSERT_EQ(openError, EROFS);

    RegisterFileRead read = ReadRegisterLines(path);
    EXPECT_TRUE(read.opened) << std::strerror(read.error);
    EXPECT_EQ(read.records, Records{"Anna#7 3 1962#"});
}

} // namespace
} // namespace jubelio
