// The article-media window as the host lives with it: the development switch's Centroid button,
// the host's buttons when the window closes, and the idle time that goes on to an atlas map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"
#include "media/media_menu.h"
#include "platform/frame/messages.h"

namespace {

namespace fs = std::filesystem;

struct CentroidCase {
  const char* Name;
  const char* Switch;  // the profile's "DevParm"/"Centroid"
  bool Button;
};
void PrintTo(const CentroidCase& c, std::ostream* os) { *os << c.Name; }

class CentroidButton : public ArticleMediaWorkTest,
                       public ::testing::WithParamInterface<CentroidCase> {
 protected:
  // Makes the process's first window under a profile with the case's switch, and exits with 0
  // when the window has the Centroid button that the switch asks for.
  [[noreturn]] void MakeTheFirstWindow() {
    const fs::path profile = Scratch / "profile.ini";
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", profile);
    ZProfile::SetProfilePath(profile.string());
    ZProfile().SetWithoutTrace("DevParm", "Centroid", GetParam().Switch);
    auto* window = new MxArticleMedia(Host, "name=Vienna");
    if (!window->Create()) std::exit(2);
    Pump();
    const HWND button = ChildById(*window, CM_CENTROID);
    const bool asked = GetParam().Button ? button && GetClassNameOf(button) == "Button" &&
                                               GetWindowTextOf(button) == "Centroid" &&
                                               RectIn(button, *window) == TRect(184, 0, 248, 30) &&
                                               IsWindowVisible(button)
                                         : button == 0;
    std::exit(asked ? 0 : 1);
  }
};

TEST_P(CentroidButton, TheFirstWindowOfTheProcessReadsTheSwitch) {
  // The switch is read once for the process: each case makes its first window in a process of
  // its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MakeTheFirstWindow(), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(ArticleMedia, CentroidButton,
                         ::testing::Values(CentroidCase{"Off", "0", false},
                                           CentroidCase{"On", "1", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ArticleMediaWorkTest, ClosingTellsTheHostNoneOfItsButtonsAppliesAndRemovesTheFrame) {
  const HWND hwnd = article(*Host, "name=Danube");
  MxArticleMedia* window = ArticleMediaOf(hwnd);
  ASSERT_NE(window, nullptr);
  OpenMenu(*window, MxArticleMedia::PictureKind);
  ASSERT_NE(MxMediaMenu::pUpperLeftCorner, nullptr);
  ASSERT_NE(window->MediaFrame.Get(), nullptr);
  const HWND frame = window->MediaFrame->GetHandle();
  Trace.clear();

  EXPECT_TRUE(window->CanClose());
  EXPECT_EQ(window->MediaFrame.Get(), nullptr);
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_EQ(MxMediaMenu::pUpperLeftCorner, nullptr) << "the open menu's bitmaps are released";
  EXPECT_EQ(
      Lines({"host ", "destroyed " + Str(frame)}),
      (std::vector<std::string>{"host 1546 500 0", "host 1546 501 0", "host 1546 502 0",
                                "host 1546 503 0", "host 1546 504 0", "destroyed " + Str(frame),
                                "host 1546 502 0", "host 1546 503 0", "host 1546 504 0"}))
      << "the window's five, then the frame's own three as it goes";

  // The host closes the window with the menu still open.
  ::SendMessage(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(ArticleMediaWorkTest, AWindowWithoutAParentObjectTellsNoOneAboutButtons) {
  auto window = std::make_unique<MxArticleMedia>(nullptr, "name=Vienna");
  EXPECT_TRUE(window->CanClose());
  EXPECT_EQ(window->MediaFrame.Get(), nullptr);
  window.reset();
  EXPECT_TRUE(Lines("host ").empty());
}

// Who may stand between the host's idle time and the atlas map shown in the media frame.
enum class Arrangement { Nothing, MenuOverItsButton, MenuOverTheMap, HostStoppedIt };
struct IdleCase {
  const char* Name;
  Arrangement Arranged;
  bool Forwards;
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.Name; }

class AtlasIdleTime : public ArticleMediaWorkTest, public ::testing::WithParamInterface<IdleCase> {
 protected:
  // The pixels of the atlas map's pulsing marker, at the centre of the viewer.
  static std::vector<Surface::Pixel> Marker(HWND viewer) {
    const TPoint centre = Centre(viewer);
    std::vector<Surface::Pixel> pixels;
    for (int y = centre.y - 20; y <= centre.y + 20; ++y) {
      for (int x = centre.x - 20; x <= centre.x + 20; ++x) pixels.push_back(PixelAt(x, y));
    }
    return pixels;
  }
};

TEST_P(AtlasIdleTime, GoesToTheMapUnlessTheHostStoppedItOrAMenuCoversTheMap) {
  const IdleCase& c = GetParam();
  const HWND hwnd = atlas(*Host, "id=danube-map md=ATLS viewer=5");
  MxArticleMedia* window = ArticleMediaOf(hwnd);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->MediaType, "ATLS");
  const HWND viewer = window->ViewerWindow;
  // A menu whose button would stand over the top of the map reaches over the map, clear of the
  // marker at its centre; the atlas button's own menu opens below the button bar.
  const TRect overTheMap(270, 40, 310, 60);
  switch (c.Arranged) {
    case Arrangement::Nothing:
      break;
    case Arrangement::MenuOverItsButton:
      OpenMenu(*window, MxArticleMedia::AtlasKind);
      break;
    case Arrangement::MenuOverTheMap:
      OpenMenu(*window, MxArticleMedia::AtlasKind, &overTheMap);
      break;
    case Arrangement::HostStoppedIt:
      window->AtlasIdle = 0;
      break;
  }
  if (window->MediaMenu) {
    const TRect menu = ScreenRect(*window->MediaMenu);
    const TRect map = ScreenRect(viewer);
    const bool overlaps = menu.left < map.right && map.left < menu.right && menu.top < map.bottom &&
                          map.top < menu.bottom;
    ASSERT_EQ(overlaps, c.Arranged == Arrangement::MenuOverTheMap);
    ASSERT_FALSE(menu.Contains(Centre(viewer)));
  }
  Pump();
  const std::vector<Surface::Pixel> before = Marker(viewer);

  EXPECT_EQ(win::RunIdle(0), c.Forwards) << "more idle time is wanted while the map takes it";
  Pump();
  EXPECT_EQ(Marker(viewer) != before, c.Forwards) << "the marker pulses with each round it gets";
}

INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, AtlasIdleTime,
    ::testing::Values(IdleCase{"NothingInTheWay", Arrangement::Nothing, true},
                      IdleCase{"MenuOverItsButton", Arrangement::MenuOverItsButton, true},
                      IdleCase{"MenuOverTheMap", Arrangement::MenuOverTheMap, false},
                      IdleCase{"HostStoppedIt", Arrangement::HostStoppedIt, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ArticleMediaWorkTest, IdleTimeGoesToNoViewerButAnAtlasMap) {
  const HWND hwnd = article(*Host, "name=Volcanoes");
  ASSERT_EQ(ArticleMediaOf(hwnd)->MediaType, "PIC");
  EXPECT_FALSE(win::RunIdle(0));
}

}  // namespace
