// A new article-media window: where it stands, what it shows before any media item, the
// process-wide development switch, and what it owns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"
#include "media/media_menu.h"

namespace {

TEST_F(ArticleMediaTest, ANewWindowStandsOverItsHostWithItsMainArticleAndAnEmptyFrame) {
  // Create has not run yet, so the host must have been told during set-up, when the window was
  // only constructed.
  EXPECT_EQ(Lines("host "),
            (std::vector<std::string>{"host 1546 500 1", "host 1546 501 1", "host 1546 502 0",
                                      "host 1546 503 0", "host 1546 504 0"}))
      << "the host's copy and print apply, the viewers' buttons not yet";
  ASSERT_TRUE(Window->Create());
  Pump();
  EXPECT_EQ(GetWindowTextOf(*Window), "ArticleMediaWindow");
  EXPECT_EQ(RectIn(*Window, *Host), TRect(28, 36, 668, 396));
  EXPECT_TRUE(GetWindowExStyle(*Window) & WS_EX_TRANSPARENT);
  EXPECT_EQ(GetWindowStyle(*Window) & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  // The point is 620 across in a window 640 wide, past the media frame's right edge at 586.
  EXPECT_EQ(PixelAt(28 + 620, 36 + 200), Rgb(TestHostWindow::kBackground))
      << "the host shows through where no child covers it";

  ASSERT_NE(Window->MainArticle.Get(), nullptr);
  EXPECT_EQ(GetWindowTextOf(Window->MainArticle->GetHandle()), "ArticleWindow");
  EXPECT_EQ(RectIn(*Window->MainArticle, *Window), TRect(0, 20, 248, 312));
  ASSERT_NE(Window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(GetClassNameOf(Window->MediaFrame->GetHandle()), "MxMedia");
  EXPECT_EQ(GetWindowTextOf(Window->MediaFrame->GetHandle()), "MediaWindow")
      << "nothing shown: no buttons";
  // The frame begins at 248, exactly where the main article ends, and both start 20 down.
  EXPECT_EQ(RectIn(*Window->MediaFrame, *Window), TRect(248, 20, 586, 348));
  EXPECT_TRUE(GetChildWindows(Window->MediaFrame->GetHandle()).empty());
  EXPECT_EQ(GetChildWindows(*Window).size(), 2u) << "no Centroid button without the switch";

  EXPECT_EQ(Window->CommandString, "name=Volcanoes");
  EXPECT_EQ(Window->CurrentCommand, "name=Volcanoes");
  EXPECT_EQ(Window->MediaType, "xxxx");
  EXPECT_EQ(Window->Selection, "");
  EXPECT_EQ(Window->CurrentIndex, -1);
  EXPECT_EQ(Window->ShownIndex, -1);
  EXPECT_EQ(Window->DisplayState, 0);
  EXPECT_EQ(Window->ViewerWindow, 0u);
  EXPECT_EQ(Window->InputEnabled, 1);
  EXPECT_EQ(Window->AtlasIdle, 1);
  EXPECT_EQ(Window->MediaItemCount, 0);
  EXPECT_EQ(Window->MediaItems, nullptr);
  // An assertion that stops the test, since the loop below would index a null array.
  ASSERT_NE(Window->Buttons, nullptr);
  // Buttons goes by slot, while ButtonRects and ButtonIndices go by kind: the button of a kind is
  // Buttons[ButtonIndices[kind]]. The indices start at 0, which is also a valid slot, so a 0 alone
  // does not tell that a kind has a button.
  for (int i = 0; i < MxArticleMedia::kMediaKinds; ++i) {
    EXPECT_EQ(Window->Buttons[i].Get(), nullptr) << "slot " << i;
    EXPECT_EQ(Window->ButtonRects[i], TRect()) << "kind " << i;
    EXPECT_EQ(Window->ButtonIndices[i], 0) << "kind " << i;
  }
  for (const auto* list :
       {&Window->PictureList, &Window->VideoList, &Window->SoundList, &Window->EventList,
        &Window->AtlasList, &Window->FactList, &Window->RelatedList}) {
    EXPECT_EQ(*list, nullptr);
  }
  EXPECT_EQ(Window->MediaMenu.Get(), nullptr);
}

TEST_F(ArticleMediaTest, TheCentroidSwitchIsReadByTheFirstWindowAndKept) {
  // The fixture has already constructed a window, so the switch is fixed by now, whatever its
  // value.
  const int first = MxArticleMedia::CentroidSwitch;
  // The profile is changed in a scratch copy, and the path must be set before the write for the
  // write to land there.
  const std::filesystem::path profile = Scratch / "profile.ini";
  std::filesystem::copy_file(std::filesystem::path(MX_CONTENT_DIR) / "profile.ini", profile);
  ZProfile::SetProfilePath(profile.string());
  // The opposite value is written: with 0 read at first, the profile now says 1, and a window that
  // read it again would change the switch.
  ZProfile().Set("DevParm", "Centroid", first ? "0" : "1");
  // Construction is enough for this check, so the window needs neither a parent nor Create.
  const MxArticleMedia second(nullptr, "name=Vienna");
  EXPECT_EQ(MxArticleMedia::CentroidSwitch, first);
}

TEST_F(ArticleMediaTest, WindowsThatGoAreForgottenAndTheListsGoWithTheWindow) {
  // The titles are deliberately out of alphabetical order, so that the Selection check below can
  // tell list order from title order.
  UseMediaList({{"PIC", "Crater", "id=volcano-crater"}, {"PIC", "A volcano", "id=volcano-pic"}});
  Window->PictureList = std::make_unique<MxBookmarkArray>();
  int longest = 0;
  Window->CheckForMedia(Window->PictureList.get(), longest, "PIC");
  auto* button = new MxAnimMenuButton("04i03.bmp", 0, 312, Window, 422, 460, 421, nullptr, 6, 1,
                                      nullptr, nullptr);
  // The window's slot is filled by hand here, and the deletion below must empty it again.
  Window->Buttons[0] = button;
  ASSERT_TRUE(Window->Create());
  auto* menu = new MxMediaMenu(Window, 420, 470, Window->PictureList.get(), &Window->Selection,
                               &Window->CurrentIndex, TRect(0, 312, 40, 356), button);
  Window->MediaMenu = menu;
  ASSERT_TRUE(menu->Create());
  Pump();
  // Selection started empty and now holds the reference of the first record given, not of "A
  // volcano", which would come first by title.
  EXPECT_EQ(Window->Selection, "id=volcano-crater");

  // The menu was given the button, so it is deleted first. The window's members must turn null by
  // themselves, as nothing here resets them.
  delete menu;
  EXPECT_EQ(Window->MediaMenu.Get(), nullptr);
  delete button;
  EXPECT_EQ(Window->Buttons[0].Get(), nullptr);
  // A static call, so it works although the menu itself is already gone.
  MxMediaMenu::ReleaseBitmaps();
}

}  // namespace
