// The copy dialog: what OK has copied for each choice, by what the article-media window shows
// when OK is pressed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each test puts an item in the media frame, opens the dialog over it, clicks choices and OK, and
// then reads the trace for the command that went out. Show comes before the dialog is opened
// because the choices offered depend on the item shown, and a click on choice 1 needs a media
// choice in the bar.
class CopyDialogTest : public DialogTest {};

TEST_F(CopyDialogTest, ChoicesStandInTheirBarAndOkWithTheFirstCopiesTheArticleText) {
  Show("PIC");
  ASSERT_NE(OpenCopyDialog(), 0u);
  // The width also proves how many choices are offered: 2 * 76 = 152 pixels, so the bar runs from
  // 61 to 213.
  EXPECT_EQ(RectIn(FindByClass(Dialog, "MxMultipleSelectBar"), Dialog),
            TRect(61, 106, 61 + 2 * kChoiceWidth, 106 + 56));
  ClickChild(kOkId);
  EXPECT_EQ(Commands(), Strings{"article " + MainText() + " copy"});
  const Strings clipboard = Lines("clipboard ");
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0].rfind("clipboard \"Volcanoes", 0), 0u) << clipboard[0];
  EXPECT_FALSE(IsWindow(Dialog));
}

// Choosing the media item puts the article choice up: only the media window copies.
struct MediaCopyCase {
  const char* Name;
  const char* Shown;
  bool Fact;  // the fact's article window copies, else the viewer gets CM_MEDIA_COPY
};
void PrintTo(const MediaCopyCase& c, std::ostream* os) { *os << c.Name; }

class CopyMedia : public DialogTest, public ::testing::WithParamInterface<MediaCopyCase> {};

TEST_P(CopyMedia, OkCopiesOnlyTheMediaItem) {
  Show(GetParam().Shown);
  ASSERT_NE(OpenCopyDialog(), 0u);
  ClickCopyChoice(1);
  ClickChild(kOkId);
  const std::string expected =
      GetParam().Fact ? "article " + FactText() + " copy" : "viewer-cmd " + Viewer() + " 7102 send";
  EXPECT_EQ(Commands(), Strings{expected});
  EXPECT_EQ(Lines("clipboard ").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(CopyDialog, CopyMedia,
                         ::testing::Values(MediaCopyCase{"Picture", "PIC", false},
                                           MediaCopyCase{"Fact", "FACT", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CopyDialogTest, ChoosingTheArticleAgainCopiesTheArticleOnly) {
  Show("PIC");
  ASSERT_NE(OpenCopyDialog(), 0u);
  ClickCopyChoice(1);
  ClickCopyChoice(0);
  ClickChild(kOkId);
  EXPECT_EQ(Commands(), Strings{"article " + MainText() + " copy"});
}

TEST_F(CopyDialogTest, TheCommandFollowsWhatIsShownWhenOkIsPressed) {
  Show("PIC");
  ASSERT_NE(OpenCopyDialog(), 0u);
  ClickCopyChoice(1);
  // The owner changes its item while the dialog stays open with the media choice down, so a
  // command fixed at opening would still go to the picture's viewer.
  Show("FACT");
  ClickChild(kOkId);
  EXPECT_EQ(Commands(), Strings{"article " + FactText() + " copy"});
}

TEST_F(CopyDialogTest, MediaWindowGoneBeforeOkCopiesNothing) {
  Show("PIC");
  ASSERT_NE(OpenCopyDialog(), 0u);
  ClickCopyChoice(1);
  DestroyWindow(Owner->ViewerWindow);
  Pump();
  // Clearing here leaves only what OK itself causes to be counted.
  Trace.clear();
  ClickChild(kOkId);
  EXPECT_TRUE(Commands().empty());
  EXPECT_FALSE(IsWindow(Dialog));
}

}  // namespace
