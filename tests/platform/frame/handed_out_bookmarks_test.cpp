// The registry of bookmark arrays handed to the host by address: only an address registered
// and not withdrawn finds its array, with the window that handed it out.
#include "platform/frame/handed_out_bookmarks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

std::uintptr_t AddressOf(const ZBookmarkArray& array) {
  return reinterpret_cast<std::uintptr_t>(&array);
}

TEST(HandedOutBookmarks, OnlyARegisteredArrayIsFoundAndOnlyUntilItIsWithdrawn) {
  ZBookmarkArray first(10, 0, 4);
  ZBookmarkArray second(10, 0, 4);
  EXPECT_FALSE(FindHandedOutBookmarks(AddressOf(first))) << "never handed out";

  RegisterHandedOutBookmarks(&first, 1001);
  RegisterHandedOutBookmarks(&second, 1002);
  const auto found = FindHandedOutBookmarks(AddressOf(first));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Array, &first);
  EXPECT_EQ(found->Owner, 1001u);
  EXPECT_FALSE(FindHandedOutBookmarks(AddressOf(first) + 1)) << "an address inside it";
  EXPECT_FALSE(FindHandedOutBookmarks(0));

  RegisterHandedOutBookmarks(&first, 1003);
  EXPECT_EQ(FindHandedOutBookmarks(AddressOf(first))->Owner, 1003u) << "registered again";

  WithdrawHandedOutBookmarks(&first);
  EXPECT_FALSE(FindHandedOutBookmarks(AddressOf(first)));
  EXPECT_TRUE(FindHandedOutBookmarks(AddressOf(second))) << "the other stays";
  WithdrawHandedOutBookmarks(&first);
  WithdrawHandedOutBookmarks(nullptr);
  RegisterHandedOutBookmarks(nullptr, 1004);
  EXPECT_FALSE(FindHandedOutBookmarks(0));
  WithdrawHandedOutBookmarks(&second);
  EXPECT_FALSE(FindHandedOutBookmarks(AddressOf(second)));
}

}  // namespace
