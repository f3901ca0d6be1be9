/*
 * Checks that the wait cursor stays up while at least one ZHourGlass lives and that the cursor
 * from before comes back when the last one ends. The fixture sets the arrow first, so each test
 * starts from a known cursor, and its destructor puts back the one it found.
 */
#include "settings/hour_glass.h"

#include <gtest/gtest.h>

#include <memory>

#include "win/cursor.h"

namespace {

class HourGlassTest : public ::testing::Test {
 protected:
  HourGlassTest() : Before(SetCursor(LoadCursor(nullptr, IDC_ARROW))) {}
  ~HourGlassTest() override { SetCursor(Before); }

  HCURSOR Arrow() const { return LoadCursor(nullptr, IDC_ARROW); }
  HCURSOR Wait() const { return LoadCursor(nullptr, IDC_WAIT); }
  HCURSOR Before;
};

TEST_F(HourGlassTest, WaitCursorShowsUntilTheLastNestedOneEnds) {
  ASSERT_NE(Wait(), nullptr);
  ASSERT_NE(Wait(), Arrow());
  {
    const ZHourGlass outer;
    EXPECT_EQ(GetCursor(), Wait());
    {
      const ZHourGlass inner;
      EXPECT_EQ(GetCursor(), Wait());
    }
    EXPECT_EQ(GetCursor(), Wait()) << "the inner one ended, the outer one still lives";
  }
  EXPECT_EQ(GetCursor(), Arrow());
}

// Here the older object ends first, so the arrow must not return with the object that replaced it.
TEST_F(HourGlassTest, CursorReturnsWhenTheLastEndsInAnyOrder) {
  auto first = std::make_unique<ZHourGlass>();
  auto second = std::make_unique<ZHourGlass>();
  first.reset();
  EXPECT_EQ(GetCursor(), Wait());
  second.reset();
  EXPECT_EQ(GetCursor(), Arrow());
}

}  // namespace
