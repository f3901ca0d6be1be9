/*
 * Creates article windows under the test host and compares where their page buttons and text
 * container land, measured from the article window's own top left corner. One group leaves the
 * places to the window, the next gives some of them and counts bitmap reads through a load
 * observer, and the last runs on content without bitmaps. Where places are given, they are set
 * between construction and Create.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "article/fact.h"
#include "article_window_fixture.h"
#include "platform/frame/bitmap_manager.h"

namespace {

struct DefaultLayout {
  const char* Name;
  // A function rather than a window, because the table is built before SetUp has made a host to
  // put one in.
  std::function<MxArticleWindow*(TWindow* host)> Make;
  TRect PageUp, PageDown, Text;
};
void PrintTo(const DefaultLayout& l, std::ostream* os) { *os << l.Name; }

// The sample work's page bitmaps are 64 x 24 pixels each.
const DefaultLayout kDefaultLayouts[] = {
    {"ArticleWindowOfTheMainArticlesSize",
     [](TWindow* host) {
       // Worked through for this size: page-down starts at 292 - 24 = 268, and the text keeps 4
       // pixels from both buttons, from 24 + 4 = 28 to 268 - 4 = 264.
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
  // The fixture's lookups, such as PageUp() and Container(), search under Window, so it must be
  // set before they are used.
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

// Over the sample work's bitmaps, with every bitmap read counted by its file name: each page
// button reads its own bitmap for its face, and the window reads them again, to measure them,
// only when it must compute a default.
class GivenGeometry : public ArticleWindowTest {
 protected:
  void SetUp() override {
    ArticleWindowTest::SetUp();
    OldObserver = ZBitmapManager::SetLoadObserver([this](const std::string& file) {
      ++Reads[std::filesystem::path(file).filename().string()];
    });
  }
  // The observer captures this fixture, so it is taken out again before the fixture goes.
  void TearDown() override {
    ZBitmapManager::SetLoadObserver(OldObserver);
    ArticleWindowTest::TearDown();
  }
  // How often each page bitmap was read, up then down.
  std::pair<int, int> PageBitmapReads() { return {Reads["00i07.bmp"], Reads["00i08.bmp"]}; }

  // A name that was never read counts as 0, since looking it up adds a zero entry.
  std::map<std::string, int> Reads;

 private:
  ZBitmapManager::LoadObserver OldObserver;
};

TEST_F(GivenGeometry, GivenPlacesAreKeptAsGiven) {
  NewWindow(1, 250, 101);
  Window->PageUpPos = TPoint(3, 4);
  Window->PageDownPos = TPoint(1, 85);
  Window->TextRect = TRect(10, 25, 250, 79);
  ASSERT_TRUE(Window->Create());
  Pump();
  // 3 + 64 = 67 and 4 + 24 = 28: only the corner is given, and the size comes from the bitmap.
  EXPECT_EQ(RectIn(PageUp(), *Window), TRect(3, 4, 67, 28)) << "the bitmap sizes the button";
  EXPECT_EQ(RectIn(PageDown(), *Window).TopLeft(), TPoint(1, 85));
  EXPECT_EQ(RectIn(Container(), *Window), TRect(10, 25, 250, 79));
  EXPECT_EQ(PageBitmapReads(), std::make_pair(1, 1)) << "only the buttons read their bitmaps";
}

TEST_F(GivenGeometry, BitmapsAreMeasuredOnlyForADefaultToCompute) {
  const struct {
    const char* Given;
    bool PageUpPos, PageDownPos, TextRect;
    // 1 is the button's own read and 2 adds the measuring. A missing page-up place costs no extra
    // read, while a missing page-down place or text area has both bitmaps measured.
    std::pair<int, int> Reads;
  } cases[] = {
      {"the page-down place and the text area", false, true, true, {1, 1}},
      {"the text area", true, false, true, {2, 2}},
      {"the page-down place", true, true, false, {2, 2}},
      {"nothing", false, false, false, {2, 2}},
  };
  for (const auto& c : cases) {
    Reads.clear();
    NewWindow();
    if (c.PageUpPos) Window->PageUpPos = TPoint(3, 4);
    if (c.PageDownPos) Window->PageDownPos = TPoint(1, 85);
    if (c.TextRect) Window->TextRect = TRect(10, 25, 240, 79);
    ASSERT_TRUE(Window->Create());
    Pump();
    EXPECT_EQ(PageBitmapReads(), c.Reads) << "given " << c.Given;
    // NewWindow only overwrites the pointer, so without this the windows would pile up under the
    // host until teardown.
    delete Window;
  }
}

// Content without any bitmaps: whatever cannot be measured counts as 0 x 0.
class GeometryWithoutBitmaps : public ArticleWindowTest {
 protected:
  void SetUp() override {
    ArticleWindowTest::SetUp();
    Scratch.Write("profile.ini", "[BMPSetNames]\nButtons=\n");
    // Must follow the base SetUp, which selects the sample content; the base TearDown restores the
    // earlier folder and profile.
    UseContent(Scratch.Folder());
  }
};

TEST_F(GeometryWithoutBitmaps, MissingBitmapsCountAsZeroSized) {
  NewWindow(1, 200, 100);
  ASSERT_TRUE(Window->Create());
  Pump();
  EXPECT_EQ(RectIn(PageUp(), *Window).TopLeft(), TPoint(0, 0));
  EXPECT_EQ(RectIn(PageDown(), *Window).TopLeft(), TPoint(0, 100));
  // With both heights 0 the 4 pixel gaps remain: 0 + 4 = 4 and 100 - 4 = 96.
  EXPECT_EQ(RectIn(Container(), *Window), TRect(0, 4, 200, 96));
}

}  // namespace
