#include <fstream>

#include "article/fact.h"
#include "article_window_fixture.h"

namespace {

struct DefaultLayout {
  const char* Name;
  std::function<MxArticleWindow*(TWindow* host)> Make;
  TRect PageUp, PageDown, Text;
};

// The sample work's page bitmaps are 64 x 24 pixels each.
const DefaultLayout kDefaultLayouts[] = {
    {"ArticleWindowOfTheMainArticlesSize",
     [](TWindow* host) {
       return new MxArticleWindow(host, 10, 40, 248, 292, "00i07.bmp", "00i08.bmp", 1);
     },
     {0, 0, 64, 24},
     {0, 268, 64, 292},
     {0, 28, 248, 264}},
    {"FactWindow108PixelsSmallerThanItsFrame",
     [](TWindow* host) { return new MxFact(host, 40, 72, 338 - 108, 344 - 108); },
     {0, 0, 64, 24},
     {0, 212, 64, 236},
     {0, 28, 230, 208}},
};

class DefaultGeometry : public ArticleWindowTest,
                        public ::testing::WithParamInterface<DefaultLayout> {};

TEST_P(DefaultGeometry, PageButtonsAndTextAreaFollowTheButtonBitmaps) {
  Window = GetParam().Make(Host);
  ASSERT_TRUE(Window->Create());
  Pump();
  EXPECT_EQ(RectIn(PageUp(), *Window), GetParam().PageUp);
  EXPECT_EQ(RectIn(PageDown(), *Window), GetParam().PageDown);
  EXPECT_EQ(RectIn(Container(), *Window), GetParam().Text);
  EXPECT_EQ(RectIn(TextView(), *Window), GetParam().Text) << "the text view fills its container";
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, DefaultGeometry, ::testing::ValuesIn(kDefaultLayouts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Content without any bitmaps: whatever cannot be measured counts as 0 x 0, and what the owner
// gives is used as given.
class GeometryWithoutBitmaps : public ArticleWindowTest {
 protected:
  void SetUp() override {
    ArticleWindowTest::SetUp();
    std::ofstream(Scratch / "profile.ini") << "[BMPSetNames]\nButtons=\n";
    UseContent(Scratch);
  }
};

TEST_F(GeometryWithoutBitmaps, GivenPlacesAreKeptAsGiven) {
  NewWindow(1, 250, 101);
  Window->PageUpPos = TPoint(3, 4);
  Window->PageDownPos = TPoint(1, 85);
  Window->TextRect = TRect(10, 25, 250, 79);
  ASSERT_TRUE(Window->Create());
  Pump();
  EXPECT_EQ(RectIn(PageUp(), *Window).TopLeft(), TPoint(3, 4));
  EXPECT_EQ(RectIn(PageDown(), *Window).TopLeft(), TPoint(1, 85));
  EXPECT_EQ(RectIn(Container(), *Window), TRect(10, 25, 250, 79));
}

TEST_F(GeometryWithoutBitmaps, MissingBitmapsCountAsZeroSized) {
  NewWindow(1, 200, 100);
  ASSERT_TRUE(Window->Create());
  Pump();
  EXPECT_EQ(RectIn(PageUp(), *Window).TopLeft(), TPoint(0, 0));
  EXPECT_EQ(RectIn(PageDown(), *Window).TopLeft(), TPoint(0, 100));
  EXPECT_EQ(RectIn(Container(), *Window), TRect(0, 4, 200, 96));
}

}  // namespace
