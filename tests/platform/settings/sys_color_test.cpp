/*
 * Checks the colours GetAppSysColor gives for six indexes, and that -1 and 21 give black. Both
 * sides are cast to COLORREF, so plain numbers are compared.
 */
#include "settings/sys_color.h"

#include <gtest/gtest.h>

namespace {

TEST(SysColorTest, MenuAndWindowColoursAreTheClassicOnes) {
  const struct {
    int index;
    TColor expected;
  } cases[] = {{5, TColor::White},  {8, TColor::Black},   {13, TColor(0, 0, 128)},
               {14, TColor::White}, {15, TColor::LtGray}, {16, TColor::Gray},
               {-1, TColor::Black}, {21, TColor::Black}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<COLORREF>(GetAppSysColor(c.index)), static_cast<COLORREF>(c.expected))
        << "index " << c.index;
  }
}

}  // namespace
