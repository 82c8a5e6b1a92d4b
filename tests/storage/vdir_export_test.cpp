// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar folder on real files: one file per person with the calendar file's event, nothing
// written that would not change (the file's time and inode stay, which is what vdirsyncer looks
// at), files of people gone removed, and every file another program wrote left exactly as it was.
#include "storage/vdir_export.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace jubelio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstStamp = "20261214T100000Z";
constexpr std::string_view kLaterStamp = "20270101T080000Z";

RegisterLists ListsOf(const std::vector<std::string>& records) {
    RegisterLists lists;
    for (const std::string& record : records) {
        lists.Insert(lists.Count(), record, record);
    }
    return lists;
}

// The calendar file of one person as ExportVdir writes it.
std::string CalendarOf(const std::string& record, std::string_view stamp,
                       const EventOptions& options = {}) {
    return CalendarText(ComposeEvent(record, options)->Text(stamp));
}

std::string FileOf(const std::string& folder, const std::string& record) {
    return folder + "/" + ComposeEvent(record, {})->uid + ".ics";
}

// Name to bytes of every entry in the folder; a folder or a link is marked as such.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            contents[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            contents[name] = "folder";
        } else {
            contents[name] = test::ReadBytes(entry.path());
        }
    }
    return contents;
}

struct Identity {
    ino_t inode = 0;
    timespec modified{};
    friend bool operator==(const Identity& a, const Identity& b) {
        return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
               a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

Identity IdentityOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return {st.st_ino, st.st_mtim};
}

const std::vector<std::string> kRecords = {
    "Leap Day#29 2 1960##2000 party",
    "Ada Lovelace#10 12 1815#",
    "Plain#07 03 1962#",
    "Før Året#1 1 -44#",
    "Bad Date#31 4 1970#",
    "Uten År#16 5 #",
};

TEST(VdirExport, OneFilePerPersonWithTheCalendarFilesEvent) {
    test::TempDir dir;
    const std::string folder = dir / "made/with/parents";
    const EventOptions options{true, 1};
    const VdirExport exported = ExportVdir(folder, ListsOf(kRecords), options, kFirstStamp);
    ASSERT_EQ(exported.error, 0) << exported.failedPath;
    EXPECT_EQ(exported.written, 5u);
    EXPECT_EQ(exported.skipped, std::vector<std::string>{"Bad Date"});

    // The same event, UID and all, as in the calendar file of --export-ics.
    const std::string whole =
        ComposeCalendar(ListsOf(kRecords), {.withMemo = true, .alarmDays = 1}, kFirstStamp).text;
    const auto contents = Contents(folder);
    EXPECT_EQ(contents.size(), 5u);
    for (const std::string& record : kRecords) {
        const auto event = ComposeEvent(record, options);
        if (!event) {
            continue;
        }
        SCOPED_TRACE(record);
        const std::string name = event->uid + ".ics";
        ASSERT_TRUE(contents.contains(name));
        EXPECT_EQ(contents.at(name), CalendarText(event->Text(kFirstStamp)));
        EXPECT_NE(whole.find(event->Text(kFirstStamp)), std::string::npos);
    }
    EXPECT_NE(contents.at(ComposeEvent(kRecords[0], options)->uid + ".ics")
                  .find("DESCRIPTION:2000 party\r\nTRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\n"),
              std::string::npos);
}

// A sync program sees a change by the file's time and inode: an export that would write the same
// bytes with the stamp a file has leaves it alone, so its DTSTAMP says when the event last changed.
TEST(VdirExport, OnlyWhatChangedIsWrittenAndPeopleGoneLoseTheirFile) {
    test::TempDir dir;
    const std::string folder = dir.Path();
    const std::vector<std::string> before = {"Anna#7 3 1962##ski", "Bo#1 1 1990#", "Cai#2 2 1980#"};
    const EventOptions memo{true, std::nullopt};
    ASSERT_EQ(ExportVdir(folder, ListsOf(before), memo, kFirstStamp).written, 3u);
    std::map<std::string, Identity> was;
    for (const std::string& record : before) {
        was[record] = IdentityOf(FileOf(folder, record));
    }

    const VdirExport again = ExportVdir(folder, ListsOf(before), memo, kLaterStamp);
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(again.unchanged, 3u);
    EXPECT_EQ(again.removed, 0u);
    for (const std::string& record : before) {
        EXPECT_EQ(IdentityOf(FileOf(folder, record)), was[record]) << record;
        EXPECT_EQ(test::ReadBytes(FileOf(folder, record)), CalendarOf(record, kFirstStamp, memo));
    }

    // Anna's memo changes (her file is rewritten with the new stamp), Bo is gone, Cai was born a
    // day later (a new UID: a new file, and the old one goes), Dag is new.
    const std::vector<std::string> after = {"Anna#7 3 1962##ski#golf", "Cai#3 2 1980#",
                                            "Dag#4 4 2004#"};
    const VdirExport changed = ExportVdir(folder, ListsOf(after), memo, kLaterStamp);
    EXPECT_EQ(changed.written, 3u);
    EXPECT_EQ(changed.unchanged, 0u);
    EXPECT_EQ(changed.removed, 2u);
    std::map<std::string, std::string> expected;
    for (const std::string& record : after) {
        expected[ComposeEvent(record, {})->uid + ".ics"] = CalendarOf(record, kLaterStamp, memo);
    }
    EXPECT_EQ(Contents(folder), expected);

    // Without the memo Anna's description goes, and only her file is written.
    const VdirExport plain = ExportVdir(folder, ListsOf(after), {}, kLaterStamp);
    EXPECT_EQ(plain.written, 1u);
    EXPECT_EQ(plain.unchanged, 2u);
    EXPECT_EQ(test::ReadBytes(FileOf(folder, after[0])), CalendarOf(after[0], kLaterStamp));
}

// Only regular .ics files with this program's PRODID and one UID of its form are ours. Every other
// entry stays as it is, also when it holds a person's UID or has the name of a person's file;
// such a person then gets no file of ours.
TEST(VdirExport, FilesOfOtherProgramsAreLeftAsTheyAre) {
    test::TempDir dir;
    const std::string folder = dir / "calendar";
    const std::string kept = "Kept#5 5 1955#";
    const std::string heldByOther = "Held#6 6 1966#";
    const std::string namedByOther = "Named#7 7 1977#";
    const std::string gone = "Gone#8 8 1988#";
    ASSERT_EQ(ExportVdir(folder, ListsOf({gone}), {}, kFirstStamp).error, 0);
    const std::string ours = CalendarOf(gone, kFirstStamp);
    const std::string uidOfHeld = ComposeEvent(heldByOther, {})->uid;
    const std::string ourProduct = "PRODID:" + std::string(CalendarProductId()) + "\r\n";

    const std::map<std::string, std::string> others = {
        {"phone.ics", "BEGIN:VCALENDAR\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uidOfHeld +
                          "\r\nDTSTAMP:20200101T000000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
        {FileOf("", namedByOther).substr(1), "BEGIN:VCALENDAR\r\nPRODID:-//Other//EN\r\n"
                                             "BEGIN:VEVENT\r\nUID:x\r\nEND:VEVENT\r\nEND:"
                                             "VCALENDAR\r\n"},
        {"not-our-uid.ics", ourProduct + "UID:meeting-1@example.org\r\n"},
        {"two-uids.ics", ours + "BEGIN:VEVENT\r\nUID:" + uidOfHeld + "\r\nEND:VEVENT\r\n"},
        {"no-product.ics",
         ours.substr(0, ours.find("PRODID")) + ours.substr(ours.find("CALSCALE"))},
        {"ours-by-content.txt", ours},
        {".hidden.ics", ours},
        {"empty.ics", ""},
    };
    for (const auto& [name, bytes] : others) {
        test::WriteBytes(folder + "/" + name, bytes);
    }
    fs::create_directory(folder + "/sub.ics");
    test::WriteBytes(folder + "/sub.ics/" + fs::path(FileOf(folder, gone)).filename().string(),
                     ours);
    test::WriteBytes(dir / "elsewhere.ics", ours);
    fs::create_symlink(dir / "elsewhere.ics", folder + "/link.ics");
    const auto before = Contents(folder);

    const VdirExport exported =
        ExportVdir(folder, ListsOf({kept, heldByOther, namedByOther}), {}, kLaterStamp);
    ASSERT_EQ(exported.error, 0);
    EXPECT_EQ(exported.written, 1u);
    EXPECT_EQ(exported.removed, 1u);
    EXPECT_EQ(exported.leftAlone,
              (std::vector<std::string>{folder + "/phone.ics", FileOf(folder, namedByOther)}));

    auto expected = before;
    expected.erase(fs::path(FileOf(folder, gone)).filename().string());
    expected[fs::path(FileOf(folder, kept)).filename().string()] = CalendarOf(kept, kLaterStamp);
    EXPECT_EQ(Contents(folder), expected);
    EXPECT_EQ(test::ReadBytes(dir / "elsewhere.ics"), ours);
    EXPECT_EQ(
        test::ReadBytes(folder + "/sub.ics/" + fs::path(FileOf(folder, gone)).filename().string()),
        ours);
}

// vdirsyncer names a file it brings from a server as it likes: ours is found by its contents,
// kept under its name and not doubled; a second file of ours with the same UID goes. Line ends
// and folding that a server changed do not hide a file.
TEST(VdirExport, OurFilesAreFoundByTheirContentsWhateverTheirName) {
    test::TempDir dir;
    const std::string folder = dir.Path();
    const std::string record = "Eva Marie Sørensen-Kristiansen av Haugesund#9 9 1999##tur";
    const std::string bytes = CalendarOf(record, kFirstStamp);
    std::string relaid = bytes;
    for (std::size_t at = 0; (at = relaid.find("\r\n", at)) != std::string::npos;) {
        relaid.replace(at, 2, "\n");
    }
    relaid.replace(relaid.find("UID:") + 10, 0, "\n ");
    test::WriteBytes(folder + "/3f2a-from-server.ics", relaid);
    test::WriteBytes(folder + "/copy.ics", bytes);

    const VdirExport exported = ExportVdir(folder, ListsOf({record}), {}, kLaterStamp);
    ASSERT_EQ(exported.error, 0);
    EXPECT_EQ(exported.written, 1u);
    EXPECT_EQ(exported.removed, 1u);
    EXPECT_EQ(Contents(folder), (std::map<std::string, std::string>{
                                    {"3f2a-from-server.ics", CalendarOf(record, kLaterStamp)}}));
}

TEST(VdirExport, CalendarFactsFromUnfoldedLines) {
    const CalendarFileFacts facts =
        ReadCalendarFacts("BEGIN:VCALENDAR\nprodid:-//A\r\n //B\r\nBEGIN:VEVENT\nUID;X-P=\"a:b\":"
                          "one\nDTSTAMP:20200101T000000Z\nDTSTAMP:20210101T000000Z\nUID:tw\n\to");
    EXPECT_EQ(facts.productId, "-//A//B");
    EXPECT_EQ(facts.uids, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(facts.stamp, "20200101T000000Z");
    EXPECT_TRUE(ReadCalendarFacts("").uids.empty());
}

TEST(VdirExport, AFolderThatCannotBeMadeStopsBeforeAnything) {
    test::TempDir dir;
    test::WriteBytes(dir / "file", "x");
    const VdirExport exported =
        ExportVdir(dir / "file/calendar", ListsOf(kRecords), {}, kFirstStamp);
    EXPECT_NE(exported.error, 0);
    EXPECT_EQ(exported.failed, VdirExport::Step::kFolder);
    EXPECT_EQ(exported.failedPath, dir / "file/calendar");
    EXPECT_EQ(exported.written, 0u);
}

} // namespace
} // namespace jubelio
