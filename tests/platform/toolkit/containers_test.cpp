/*
 * Tests TArrayAsVector and TBagAsVector as holders of pointers they do not own: how slots grow,
 * which indexes are accepted, and how items are found and taken out. The tests with items declare
 * their Records before the container, so the records are still alive when the container ends.
 */
#include "toolkit/containers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Record {
  std::string Title;
};

// Records that outlive the arrays under test: an array that deleted one would be caught by
// the address sanitizer.
struct Records {
  std::vector<Record> Items;
  // All records are added before a pointer to one is taken, because push_back may move them;
  // afterwards the addresses stay the same.
  explicit Records(int n) {
    for (int i = 0; i < n; ++i) Items.push_back({"r" + std::to_string(i)});
  }
  Record* operator[](int i) { return &Items[static_cast<std::size_t>(i)]; }
};

std::vector<std::string> Titles(const TArrayAsVector<Record*>& array) {
  std::vector<std::string> titles;
  for (const Record* r : array) titles.push_back(r->Title);
  return titles;
}

// Bounds 0 to 10 give 11 slots. With a step of 4, the 12th item makes them 15, the 16th makes 19
// and the 20th makes 23; 11 or 15 items fit without growing.
TEST(ArrayAsVector, GrowsByItsStepWhenAnAppendFindsEverySlotUsed) {
  struct Case {
    int Items;
    unsigned Slots;
  };
  const Case cases[] = {{0, 11}, {11, 11}, {12, 15}, {15, 15}, {16, 19}, {20, 23}};
  for (const Case& c : cases) {
    Records records(c.Items);
    TArrayAsVector<Record*> list(10, 0, 4);
    for (int i = 0; i < c.Items; ++i) ASSERT_TRUE(list.Add(records[i]));
    EXPECT_EQ(list.ArraySize(), c.Slots) << c.Items << " items";
    ASSERT_EQ(list.GetItemsInContainer(), static_cast<unsigned>(c.Items));
    // Growing copies the old slots: every item is still there, in order.
    for (int i = 0; i < c.Items; ++i) EXPECT_EQ(list[i], records[i]) << "item " << i;
  }
}

// An upper bound of 1 gives two slots, so the third Add returns false and leaves the first two
// items alone.
TEST(ArrayAsVector, AppendToAFullArrayWithoutAStepFails) {
  Records records(3);
  TArrayAsVector<Record*> list(1);
  EXPECT_TRUE(list.Add(records[0]));
  EXPECT_TRUE(list.Add(records[1]));
  EXPECT_FALSE(list.Add(records[2]));
  EXPECT_EQ(Titles(list), (std::vector<std::string>{"r0", "r1"}));
}

TEST(ArrayAsVector, IndexOutsideTheSlotsThrowsPreconditionWithTheLibraryText) {
  struct Case {
    int Upper;
    int Index;
  };
  // Past the slots, before them, and an array without slots at all.
  const Case cases[] = {{10, 11}, {10, 12}, {10, -1}, {-1, 0}};
  // The limit is the number of slots, not of items: these arrays are all empty, yet only indexes
  // outside the slots are tried. An upper bound of -1 makes no slots, so even index 0 throws.
  for (const Case& c : cases) {
    TArrayAsVector<Record*> list(c.Upper, 0, 4);
    try {
      (void)list[c.Index];
      ADD_FAILURE() << "no precondition for index " << c.Index << " of " << c.Upper + 1 << " slots";
    } catch (const precondition& e) {
      EXPECT_EQ(e.Expression(), "Lim == 0 || Data != 0 && index < Lim");
      EXPECT_EQ(e.Source(), "containers");
      // Searching back from position 0 only tests how the text starts, which leaves the line
      // number open.
      EXPECT_EQ(e.why().rfind("Precondition violated: Lim == 0 || Data != 0 && index < Lim, "
                              "file containers, line ",
                              0),
                0u)
          << e.why();
    }
  }
}

TEST(ArrayAsVector, SlotsPastTheItemsReadAsEmpty) {
  Records records(1);
  TArrayAsVector<Record*> list(10, 0, 4);
  list.Add(records[0]);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(list[10], nullptr);
}

TEST(ArrayAsVector, EditingKeepsTheOrderAndNeverDeletesTheRecords) {
  Records records(5);
  TArrayAsVector<Record*> list(2, 0, 2);
  for (int i = 0; i < 3; ++i) list.Add(records[i]);

  EXPECT_TRUE(list.AddAt(records[3], 0));
  // An index equal to the item count appends: four items are held here, so r4 lands at 4.
  EXPECT_TRUE(list.AddAt(records[4], 4));
  EXPECT_EQ(Titles(list), (std::vector<std::string>{"r3", "r0", "r1", "r2", "r4"}));
  EXPECT_EQ(list.Find(records[1]), 2);
  EXPECT_EQ(list.Find(nullptr), -1);

  EXPECT_TRUE(list.Detach(records[1]));
  // With r1 gone the array holds r3, r0, r2, r4, so this drops r3. The index 7 below lies past the
  // items and gives false without throwing.
  EXPECT_TRUE(list.Destroy(0));
  EXPECT_FALSE(list.Detach(records[1]));
  EXPECT_FALSE(list.Detach(7));
  EXPECT_EQ(Titles(list), (std::vector<std::string>{"r0", "r2", "r4"}));

  // Three items are left, so adding at 4 would leave a gap at 3.
  EXPECT_THROW(list.AddAt(records[1], 4), precondition);

  list.Flush();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(records[0]->Title, "r0");
}

// Bounds 3 to 5 give three slots. Find counts from the lower bound as well, so the second item is
// at 4, while 2 and 6 fall just outside.
TEST(ArrayAsVector, IndexesCountFromTheLowerBound) {
  Records records(2);
  TArrayAsVector<Record*> list(5, 3);
  list.Add(records[0]);
  list.Add(records[1]);
  EXPECT_EQ(list.ArraySize(), 3u);
  EXPECT_EQ(list[3], records[0]);
  EXPECT_EQ(list.Find(records[1]), 4);
  EXPECT_THROW((void)list[2], precondition);
  EXPECT_THROW((void)list[6], precondition);
}

TEST(ArrayAsVector, ForEachVisitsTheItemsInOrder) {
  Records records(3);
  TArrayAsVector<Record*> list(10, 0, 4);
  for (int i = 0; i < 3; ++i) list.Add(records[i]);
  std::string seen;
  list.ForEach([](Record*& r, void* out) { *static_cast<std::string*>(out) += r->Title; }, &seen);
  EXPECT_EQ(seen, "r0r1r2");
}

// The bag holds r0 twice. Detach takes out one of them, so r0 is still a member until Destroy
// takes the other. Find gives the address of the slot, or null when the item is not there.
TEST(BagAsVector, HoldsItemsUntilDetachedAndGrows) {
  Records records(3);
  TBagAsVector<Record*> bag(0, 0, 1);
  bag.Add(records[0]);
  bag.Add(records[1]);
  bag.Add(records[0]);
  EXPECT_EQ(bag.GetItemsInContainer(), 3u);
  EXPECT_TRUE(bag.HasMember(records[1]));
  EXPECT_FALSE(bag.HasMember(records[2]));
  EXPECT_TRUE(bag.Detach(records[0]));
  EXPECT_TRUE(bag.HasMember(records[0]));
  EXPECT_TRUE(bag.Destroy(records[0]));
  EXPECT_FALSE(bag.HasMember(records[0]));
  ASSERT_NE(bag.Find(records[1]), nullptr);
  EXPECT_EQ(*bag.Find(records[1]), records[1]);
  EXPECT_EQ(bag.Find(records[2]), nullptr);
}

}  // namespace
