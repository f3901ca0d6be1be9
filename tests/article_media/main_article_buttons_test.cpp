// The main article's place and its own buttons: the pronunciation and related-articles buttons
// that the article's media list calls for, and the picture-fact button that follows the item
// the owner shows.
#include <algorithm>

#include "main_article_fixture.h"

namespace {

TEST_F(MainArticleTest, TheMainArticleHasFixedPlacesAndMeasuresNoBitmap) {
  ShowArticle("name=Vienna");
  EXPECT_EQ(GetWindowTextOf(*Article), "ArticleWindow");
  EXPECT_EQ(RectIn(*Article, *Owner), TRect(0, 20, 248, 312));
  // Masked to the two clipping bits, so that other style bits do not matter.
  EXPECT_EQ(GetWindowStyle(*Article) & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  EXPECT_EQ(RectIn(ChildById(*Article, 400), *Article), TRect(0, 32, 64, 56));
  EXPECT_EQ(RectIn(ChildById(*Article, 401), *Article), TRect(0, 260, 64, 284));
  const HWND control = FindByClass(*Article, "ZArticleChildWindow");
  ASSERT_NE(control, 0u);
  // It is the control's parent that is placed here, between the button that ends at y 56 and the
  // one that begins at 260.
  EXPECT_EQ(RectIn(GetParent(control), *Article), TRect(0, 60, 248, 252));
  // A layout that measured the bitmap would read it a second time, so the count has to be one.
  EXPECT_EQ(std::count(BitmapsRead.begin(), BitmapsRead.end(), "00i07.bmp"), 1)
      << "only the page-up button reads its bitmap, for its face";
  EXPECT_EQ(std::count(BitmapsRead.begin(), BitmapsRead.end(), "00i08.bmp"), 1);
}

TEST_F(MainArticleTest, OnePronunciationButtonPlaysTheFirstOfTwoSoundBites) {
  ShowArticle("name=Vienna", {{"PIC", "Vienna at dusk", "id=vienna-skyline md=PIC viewer=5"},
                              {"BITE", "Vienna", "id=vienna-say md=BITE viewer=5"},
                              {"BITE", "Danube", "id=danube-say md=BITE viewer=5"}});
  BuildButtons();
  ASSERT_EQ(ButtonCount(kPronounceId), 1);
  EXPECT_EQ(RectIn(Button(kPronounceId), *Article), TRect(192, 23, 240, 51));

  Trace.clear();
  Click(Centre(Button(kPronounceId)));
  const auto sounds = Lines({"sound "});
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(
      sounds.back(),
      "sound \"" + (std::filesystem::path(MX_CONTENT_DIR) / "sounds/VIENNA.WAV").string() + "\"");
  // The index counts the whole media list and not the sound bites: the picture is at 0, so the
  // first BITE record is at 1.
  EXPECT_EQ(Article->PronounceIndex, 1);
}

struct RelatedCase {
  const char* Name;
  std::vector<MediaRecord> Records;
  // False takes the owner's list away altogether, as against a list without records.
  bool WithArray;
  bool Button;
};
void PrintTo(const RelatedCase& c, std::ostream* os) { *os << c.Name; }

class RelatedButton : public MainArticleTest, public ::testing::WithParamInterface<RelatedCase> {};

TEST_P(RelatedButton, OnlyRelatedArticlesGiveTheButton) {
  ShowArticle("name=Vienna", GetParam().Records);
  // The record given in that case is a related article, so the missing button is due to the
  // missing list.
  if (!GetParam().WithArray) Owner->RelatedList.reset();
  BuildButtons();
  EXPECT_EQ(ButtonCount(kRelatedId), GetParam().Button ? 1 : 0);
  EXPECT_EQ(ButtonCount(kPronounceId), 0) << "no sound bite, no pronunciation button";
  if (GetParam().Button) {
    EXPECT_EQ(RectIn(Button(kRelatedId), *Article), TRect(68, 252, 156, 284));
  }
}

const MediaRecord kRelatedArticle{"ART", "The Danube", "tag=ENCY seqnum=1 viewer=4"};
// Has the type ART as well; the tag, ALMA in place of ENCY, is what keeps it from counting as a
// related article.
const MediaRecord kFact{"ART", "Vienna: facts", "tag=ALMA seqnum=2 viewer=4"};
const MediaRecord kPicture{"PIC", "Vienna at dusk", "id=vienna-skyline md=PIC viewer=5"};

INSTANTIATE_TEST_SUITE_P(
    MainArticle, RelatedButton,
    ::testing::Values(RelatedCase{"RelatedArticle", {kPicture, kRelatedArticle}, true, true},
                      RelatedCase{"FactsOnly", {kPicture, kFact}, true, false},
                      RelatedCase{"NoArticleReferences", {kPicture}, true, false},
                      RelatedCase{"NoMedia", {}, true, false},
                      RelatedCase{"NoArray", {kRelatedArticle}, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainArticleTest, PictureFactButtonFollowsTheItemShown) {
  ShowArticle("name=Volcanoes");
  BuildButtons();
  EXPECT_EQ(ButtonCount(kFactId), 0) << "nothing shown yet";

  // One window goes through the steps in turn, so buttons are made, replaced and removed. The type
  // alone does not decide: AUD has a button for danube-water and none for volcano-rumble, PIC has
  // none for an empty command or an unknown id, and the atlas has none in spite of its caption.
  const struct {
    const char* MediaType;
    const char* Command;
    const char* Bitmap;  // null: no button
  } steps[] = {
      {"PIC", "id=volcano-pic md=PIC viewer=5", "04i09.bmp"},
      {"ATLS", "id=volcano-map md=ATLS viewer=5", nullptr},  // an atlas has a caption, too
      {"PIC", "id=volcano-crater md=PIC viewer=5", "04i09.bmp"},
      {"VID", "id=volcano-eruption md=VID viewer=5", "04imvfx.bmp"},
      {"AUD", "id=volcano-rumble md=AUD viewer=5", nullptr},  // no caption or credit
      {"ANIM", "id=telescope-light md=ANIM viewer=5", "04imvfx.bmp"},
      {"SLDS", "id=telescope-sky md=SLDS viewer=5", "04imvfx.bmp"},
      {"FACT", "tag=ALMA seqnum=3 viewer=4", nullptr},
      {"AUD", "id=danube-water md=AUD viewer=5", "04isndfx.bmp"},
      {"PIC", "", nullptr},
      {"MIDI", "id=haydn-minuet md=MIDI viewer=5", "04isndfx.bmp"},
      {"PIC", "id=no-such-item md=PIC viewer=5", nullptr},
      {"PIC", "id=volcano-pic md=PIC viewer=5", "04i09.bmp"},
      {"EVNT", "id=ev-vesuvius md=EVNT viewer=5", nullptr},
  };
  // A spot of the button's face, which shows the window's background while there is none.
  const TPoint spot = ScreenRect(*Article).TopLeft().Offset(164, 256);
  HWND before = 0;
  for (const auto& step : steps) {
    ShowItem(step.MediaType, step.Command);
    const std::string item = std::string(step.MediaType) + " \"" + step.Command + "\"";
    // The old handle must be dead even when this step has a button too, since the button is made
    // anew for the item and not just given another face.
    EXPECT_FALSE(before && IsWindow(before)) << item << ": the earlier button is gone";
    EXPECT_EQ(PixelAt(spot) == Rgb(TColor::White), step.Bitmap == nullptr) << item;
    ASSERT_EQ(ButtonCount(kFactId), step.Bitmap ? 1 : 0) << item;
    // The article's pointer has to go together with the child window, or it would refer to a
    // button that is gone.
    EXPECT_EQ(Article->FactButton.Get() != nullptr, step.Bitmap != nullptr) << item;
    before = Button(kFactId);
    if (!step.Bitmap) continue;
    EXPECT_EQ(RectIn(before, *Article), TRect(160, 252, 244, 284)) << item;
    // The whole list is compared, so ShowItem has to start it afresh: one bitmap read for this
    // item and none left over from earlier steps.
    EXPECT_EQ(BitmapsRead, std::vector<std::string>{step.Bitmap}) << item;
  }
}

}  // namespace
