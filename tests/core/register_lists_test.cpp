// SPDX-License-Identifier: GPL-3.0-or-later
// The record store and the display list move together, and an observer hears of every change.
#include "core/register_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubelio {
namespace {

// Each notification is logged as "+i", "-i" or "clear", so the order and positions of the
// notifications can be compared as a single vector. Reset is not overridden, so this observer sees
// what an observer without Reset is sent.
class RecordingObserver : public RegisterListsObserver {
public:
    void Inserted(std::size_t i) override { events.push_back("+" + std::to_string(i)); }
    void Deleted(std::size_t i) override { events.push_back("-" + std::to_string(i)); }
    void Cleared() override { events.push_back("clear"); }

    std::vector<std::string> events;
};

// Every entry as "record|line", so that a pair torn apart shows.
std::vector<std::string> Pairs(const RegisterLists& lists) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        pairs.push_back(lists.Record(i) + "|" + lists.Line(i));
    }
    return pairs;
}

TEST(RegisterListsTest, InsertDeleteAndClearKeepBothListsInStep) {
    RegisterLists lists;
    RecordingObserver observer;
    lists.SetObserver(&observer);

    lists.Insert(0, "b", "B");
    lists.Insert(0, "a", "A");
    // Inserting at Count() appends, and inserting at 2 again puts "c" before "d". The observer
    // gets the positions as given.
    lists.Insert(2, "d", "D");
    lists.Insert(2, "c", "C");
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "b|B", "c|C", "d|D"}));

    lists.Delete(1);
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "c|C", "d|D"}));
    lists.Delete(2);
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "c|C"}));

    lists.Clear();
    EXPECT_EQ(lists.Count(), 0u);
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"+0", "+0", "+2", "+2", "-1", "-2", "clear"}));
}

TEST(RegisterListsTest, PositionsOutsideTheListsLoseAndBreakNothing) {
    RegisterLists lists;
    RecordingObserver observer;
    lists.SetObserver(&observer);
    lists.Insert(0, "a", "A");

    // Deleting at or past the end removes nothing and sends no notification. The cast of -1 gives
    // the largest size_t.
    lists.Delete(1);
    lists.Delete(static_cast<std::size_t>(-1));
    // With a single entry, position 7 appends, and the observer hears the real position 1, not 7.
    lists.Insert(7, "z", "Z");
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "z|Z"}));
    EXPECT_EQ(lists.Record(5), "");
    EXPECT_EQ(lists.Line(5), "");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"+0", "+1"}));
}

TEST(RegisterListsTest, ADetachedObserverHearsNothing) {
    RegisterLists lists;
    RecordingObserver observer;
    lists.SetObserver(&observer);
    lists.Insert(0, "a", "A");
    lists.SetObserver(nullptr);
    lists.Insert(1, "b", "B");
    lists.Delete(0);
    lists.Clear();
    EXPECT_EQ(observer.events, (std::vector<std::string>{"+0"}));
}

TEST(RegisterListsTest, ReplacingEverythingIsOneResetOrClearAndInsertsWhereNotTakenInOneStep) {
    class ResettingObserver : public RecordingObserver {
    public:
        void Reset(std::size_t count) override {
            events.push_back("reset" + std::to_string(count));
        }
    };
    RegisterLists lists;
    RecordingObserver plain;
    ResettingObserver resetting;
    lists.Insert(0, "a", "A");

    lists.SetObserver(&plain);
    // An observer without its own Reset hears a replacement as "clear" followed by one "+i" per
    // entry. The lines come out empty because Replace sets records only.
    lists.Replace({"b", "a", "c"}, {0, 1, 2});
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"b|", "a|", "c|"}));
    EXPECT_EQ(plain.events, (std::vector<std::string>{"clear", "+0", "+1", "+2"}));

    lists.SetObserver(&resetting);
    lists.Replace({"z"}, {0});
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"z|"}));
    // An observer that overrides Reset gets one call carrying the new count, and nothing else.
    EXPECT_EQ(resetting.events, (std::vector<std::string>{"reset1"}));
}

TEST(RegisterListsTest, AnEmptyLineIsFormedOnceWhenFirstAskedForAndCopiesKeepTheFormer) {
    RegisterLists lists;
    lists.Insert(0, "a", "A");
    lists.Insert(1, "b", "");
    lists.Insert(2, "c", "");
    int formed = 0;
    lists.SetLineFormer([&formed](std::string_view record) {
        ++formed;
        return std::string(record) + "!";
    });
    EXPECT_EQ(formed, 0);
    // The former is called only for an empty line at a valid position, and its result is kept: a
    // second Line(2), a non-empty line and an out-of-range position add no call.
    EXPECT_EQ(lists.Line(2), "c!");
    EXPECT_EQ(lists.Line(2), "c!");
    EXPECT_EQ(lists.Line(0), "A");
    EXPECT_EQ(lists.Line(3), "");
    EXPECT_EQ(formed, 1);

    const RegisterLists copy = lists;
    EXPECT_EQ(Pairs(copy), (std::vector<std::string>{"a|A", "b|b!", "c|c!"}));
    // The copy takes the former and the lines already formed. "c!" is reused, while "b" is formed
    // in the copy alone, which makes the second call.
    EXPECT_EQ(formed, 2);

    lists.SetLineFormer({});
    // Without a former, the empty line of "b" stays empty in the original, while "c!" stays
    // because it was stored.
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "b|", "c|c!"}));
}

TEST(RegisterListsTest, SlotsStayWhileTheOrderChangesAndTheDroppedAreNamed) {
    RegisterLists lists;
    lists.Insert(0, "c", "C"); // slot 0
    lists.Insert(0, "a", "A"); // slot 1
    lists.Insert(1, "b", "B"); // slot 2
    lists.Insert(3, "d", "D"); // slot 3
    // Slots() lists each display position's storage slot. "a" went into slot 1 but is shown first.
    EXPECT_EQ(lists.Slots(), (std::vector<std::size_t>{1, 2, 0, 3}));

    // Delete frees a slot and the last slot's entry moves into it.
    lists.Delete(1);
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"a|A", "c|C", "d|D"}));
    EXPECT_EQ(lists.RecordsBySlot(), (std::vector<std::string>{"c", "a", "d"}));
    // "b" held slot 2, so "d" moves from slot 3 into slot 2, while "a" and "c" keep their slots.
    EXPECT_EQ(lists.Slots(), (std::vector<std::size_t>{1, 0, 2}));

    // All kept: the slots stay and nothing is renumbered.
    EXPECT_TRUE(lists.Reorder({2, 1, 0}).empty());
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"d|D", "a|A", "c|C"}));

    // One dropped: the others close up in the order of their old slots.
    RecordingObserver observer;
    lists.SetObserver(&observer);
    // Reorder takes slots in the new display order. The result is indexed by old slot and gives
    // the new slot or kDropped: c 0→0, a 1→dropped, d 2→1.
    const std::vector<std::size_t> renumbered = lists.Reorder({2, 0});
    EXPECT_EQ(renumbered, (std::vector<std::size_t>{0, RegisterLists::kDropped, 1}));
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"d|D", "c|C"}));
    EXPECT_EQ(lists.RecordsBySlot(), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"clear", "+0", "+1"}));

    // A new store with no lines yet, shown in the order given.
    EXPECT_EQ(lists.Replace({"x", "y", "z"}, {2, 1}),
              (std::vector<std::size_t>{RegisterLists::kDropped, 0, 1}));
    // Replace's list gives the indexes of the shown records, "x" is dropped, and the new records
    // have empty lines.
    EXPECT_EQ(Pairs(lists), (std::vector<std::string>{"z|", "y|"}));
}

} // namespace
} // namespace jubelio
