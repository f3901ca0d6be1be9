// The title and the look of the whole main article: the title's font by the profile and the
// screen, wrapped and centred in the title area, and the buttons each in a place of its own.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "main_article_fixture.h"
#include "platform/gdi/hdc.h"
#include "platform/gdi/region.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLongTitle = "A title long enough to be broken into lines at word boundaries";
// Where the title shows: above the text area and the page-up button's place, which stays empty
// while the first page is shown.
constexpr TRect kTitleSeen{0, 0, 248, 60};

// The title as it should look: alone on the window colour, in the title area, with the title
// face at `height`.
Surface ExpectedTitle(int height) {
  Surface surface(kTitleSeen.Width(), kTitleSeen.Height(), 0xFFFFFF);
  const HDC handle = CreateSurfaceDC(surface, TPoint(0, 0), Region(surface.Bounds()));
  {
    TDC dc(handle);
    dc.SelectObject(TFont("MS Sans Serif", height, 0, 0, 0, FW_BOLD, FF_SWISS));
    dc.SetTextColor(TColor::Black);
    dc.DrawText(kLongTitle, -1, TRect(0, 0, 240, 160), DT_CENTER | DT_WORDBREAK);
  }
  DeleteSurfaceDC(handle);
  return surface;
}

// How many pixels of the title area differ between the screen and `expected`.
int PixelsDifferingFrom(const Surface& expected, TPoint origin) {
  int differing = 0;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      differing += win::Screen().Get(origin.x + x, origin.y + y) != expected.Get(x, y);
    }
  }
  return differing;
}

struct FontCase {
  const char* Name;
  const char* AdjustFontHeight;
  int Dpi;
  int Height;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.Name; }

// A content folder with one article of a long title.
class TitleFont : public MainArticleTest, public ::testing::WithParamInterface<FontCase> {
 protected:
  void SetUp() override {
    MainArticleTest::SetUp();
    const fs::path content = Scratch / "content";
    fs::create_directories(content / "articles");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", content / "profile.ini");
    std::ofstream(content / "articles/long.art")
        << "Name: Long\nNumber: 1\nTitle: " << kLongTitle << "\n\n[media]\n\n[text]\nText.\n";
    UseContent(content);
  }
  void TearDown() override {
    SetLogPixels(96);
    MainArticleTest::TearDown();
  }

  // Shows the article and exits with 0 when its title looks as the font of the case draws it.
  [[noreturn]] void ShowFirstTitle() {
    SetLogPixels(GetParam().Dpi);
    UseProfile({{"Global Config", "AdjustFontHeight", GetParam().AdjustFontHeight}});
    ShowArticle("name=Long");
    const TPoint origin = ScreenRect(*Article).TopLeft();
    SaveShotTo("MX_ARTICLE_SHOTS", (std::string("main-article-title-") + GetParam().Name).c_str(),
               ScreenRect(*Article));
    const int differing = PixelsDifferingFrom(ExpectedTitle(GetParam().Height), origin);
    for (const int other : {-18, -21, -27}) {
      std::fprintf(stderr, "height %d: %d pixels differ\n", other,
                   PixelsDifferingFrom(ExpectedTitle(other), origin));
    }
    std::exit(differing == 0 ? 0 : 1);
  }
};

TEST_P(TitleFont, TitleWrapsCentredInItsAreaInTheFontOfTheProfile) {
  // The profile's choice is held from the first title drawn in the process: each case draws its
  // first title in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ShowFirstTitle(), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(MainArticle, TitleFont,
                         ::testing::Values(FontCase{"SixteenPointsAt96Dpi", "1", 96, -21},
                                           FontCase{"SixteenPointsAt120Dpi", "1", 120, -27},
                                           FontCase{"EighteenPixelsAt96Dpi", "0", 96, -18},
                                           FontCase{"EighteenPixelsAt120Dpi", "0", 120, -18}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainArticleTest, EveryButtonHasAPlaceOfItsOwn) {
  ShowArticle("name=Vienna");
  BuildButtons();
  ShowPicture("id=vienna-skyline md=PIC viewer=5");
  SendMessage(*Article, WM_COMMAND, 401, 0);  // the second page: both page buttons show
  Pump();
  SaveShotTo("MX_ARTICLE_SHOTS", "main-article", ScreenRect(*Owner));

  const TRect window(0, 0, 248, 292);
  std::vector<std::pair<int, TRect>> places;
  for (const int id : {400, 401, kPronounceId, kRelatedId, kFactId}) {
    const HWND button = Button(id);
    ASSERT_NE(button, 0u) << id;
    EXPECT_TRUE(IsWindowVisible(button)) << id;
    places.emplace_back(id, RectIn(button, *Article));
  }
  const HWND control = FindByClass(*Article, "ZArticleChildWindow");
  places.emplace_back(0, RectIn(GetParent(control), *Article));
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].second & window, places[i].second) << places[i].first << " is cut";
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      EXPECT_TRUE((places[i].second & places[j].second).IsEmpty())
          << places[i].first << " and " << places[j].first << " overlap";
    }
  }
}

}  // namespace
