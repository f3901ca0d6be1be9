/*
 * Closes fact windows in two parentages and reads the trace for what the host was told. MakeFact
 * pumps messages and clears the trace before it returns, so a test sees just the lines that its
 * own WM_CLOSE caused.
 */
#include "article/fact.h"

#include "article_window_fixture.h"

namespace {

class FactTest : public ArticleWindowTest {
 protected:
  // A fact as the media frame holds one: in a frame under the host window, or (`framed` false)
  // straight under the host.
  MxFact* MakeFact(bool framed) {
    TWindow* parent = Host;
    if (framed) {
      parent = new TWindow(Host);
      parent->Attr.X = 248;
      parent->Attr.Y = 20;
      parent->Attr.W = 338;
      parent->Attr.H = 344;
    }
    auto* fact = new MxFact(parent, 40, 72, 230, 236);
    Window = fact;
    EXPECT_TRUE(parent->Create());
    fact->Init(kShortArticle);
    Pump();
    Trace.clear();
    return fact;
  }
};

TEST_F(FactTest, ClosingAFactDisablesTheHostsButtons502To504) {
  const HWND fact = *MakeFact(true);
  SendMessage(fact, WM_CLOSE);
  Pump();
  EXPECT_FALSE(IsWindow(fact));
  // With the extra frame the host stands two levels above the fact, and the three host lines must
  // come before the fact's destroyed line.
  EXPECT_EQ(Lines({"host ", "destroyed " + Str(fact)}),
            (std::vector<std::string>{"host 1546 502 0", "host 1546 503 0", "host 1546 504 0",
                                      "destroyed " + Str(fact)}));
}

TEST_F(FactTest, AFactWithoutAWindowTwoLevelsUpClosesQuietly) {
  const HWND fact = *MakeFact(false);
  SendMessage(fact, WM_CLOSE);
  Pump();
  EXPECT_FALSE(IsWindow(fact));
  EXPECT_TRUE(Lines({"host "}).empty());
}

}  // namespace
