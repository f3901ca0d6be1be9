// What the media frame builds inside itself on request: a fact, with the first picture of the
// fact's media list above it and the fact's first article item reported, and a timeline over
// the whole frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "media_frame_fixture.h"

namespace {

namespace fs = std::filesystem;

// Facts of the sample work's kind that the sample does not have, written as article files.
const std::vector<ArticleFile> kFactFiles = {
    {"two-pictures.art",
     "Name: Two pictures\nNumber: 901\nTag: ALMA\nSeqNum: 91\nTitle: Two pictures\n\n"
     "[media]\n"
     "FLAG | The flag of Austria      | id=flag-austria md=FLAG viewer=5\n"
     "PIC  | The source of the Danube | id=danube-source md=PIC viewer=5\n"
     "ART  | The Danube               | tag=ENCY seqnum=1 viewer=4\n"
     "PIC  | A crater from above      | id=volcano-crater md=PIC viewer=5\n"
     "ART  | Vienna                   | tag=ENCY seqnum=2 viewer=4\n\n"
     "[text]\nA flag, two pictures and two articles.\n"},
    {"no-article.art",
     "Name: No article\nNumber: 902\nTag: ALMA\nSeqNum: 92\nTitle: No article\n\n"
     "[media]\n"
     "PIC | A crater from above | id=volcano-crater md=PIC viewer=5\n\n"
     "[text]\nA picture and no article.\n"},
    {"no-media.art",
     "Name: No media\nNumber: 903\nTag: ALMA\nSeqNum: 93\nTitle: No media\n\n"
     "[media]\n\n"
     "[text]\nNothing but text.\n"},
};

struct FactCase {
  const char* Name;
  const char* Fact;
  const char* Picture;   // the reference of the picture shown above the fact; null for none
  const char* Bookmark;  // the article bookmark's reference afterwards
  const char* BookmarkTitle;
};
void PrintTo(const FactCase& c, std::ostream* os) { *os << c.Name; }

constexpr const char* kStale = "tag=ENCY seqnum=5 viewer=4";

class FrameFacts : public MediaFrameTest, public ::testing::WithParamInterface<FactCase> {
 protected:
  // The sample work with the facts above added.
  void SetUp() override {
    MediaFrameTest::SetUp();
    UseSampleWith(kFactFiles);
  }
};

TEST_P(FrameFacts, TheFactShowsWithItsFirstPictureAboveAndReportsItsFirstArticle) {
  const FactCase& c = GetParam();
  MxMedia* frame = MakeFrame("FACT", "04o06.bmp", {248, 4});
  ZBookmark article;
  article.SetTypeCode("ART");
  article.Title = "Flags";
  article.Reference = kStale;
  HWND fact = 0;
  frame->MakeFactWindow(c.Fact, fact, article);
  Shot(c.Name, *frame);

  ASSERT_TRUE(fact);
  EXPECT_EQ(fact, frame->FactWindow->GetHandle());
  EXPECT_EQ(GetParent(fact), *frame);
  const std::vector<std::string> loads = Lines("article ");
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.front(), "article " + Str(FindByClass(fact, "ZArticleChildWindow")) +
                               " load name=\"" + c.Fact + "\"");

  // The fact is 108 pixels smaller than the 338 x 344 frame each way; a picture takes the top
  // 100 pixels and the fact reaches down to the frame's bottom. Its page buttons and text area
  // keep the places they were laid out for.
  const TRect factRect = RectIn(fact, *frame);
  EXPECT_EQ(factRect, c.Picture ? TRect(40, 100, 270, 344) : TRect(40, 72, 270, 308));
  const HWND control = FindByClass(fact, "ZArticleChildWindow");
  EXPECT_EQ(RectIn(GetParent(control), fact), TRect(0, 28, 230, 208));
  EXPECT_EQ(RectIn(ChildById(fact, 401), fact).TopLeft(), TPoint(0, 212));

  std::vector<HWND> others = GetChildWindows(*frame);
  std::erase(others, fact);
  const std::vector<std::string> pictures = Lines("viewer picture ");
  if (c.Picture) {
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(others.size(), 1u) << "one strip";
    const HWND strip = others.front();
    const HWND viewer = FindByClass(strip, "ZPictureViewer");
    EXPECT_EQ(pictures.front(), "viewer picture " + Str(viewer) + " parent=" + Str(strip) +
                                    " cmd=\"" + c.Picture + "\"");
    EXPECT_EQ(RectIn(strip, *frame), TRect(10, 0, 328, 100)) << "across the frame, above the fact";
    EXPECT_EQ(RectIn(viewer, *frame), RectIn(strip, *frame));
  } else {
    EXPECT_TRUE(pictures.empty());
    EXPECT_TRUE(others.empty());
  }

  EXPECT_EQ(article.Reference, c.Bookmark);
  EXPECT_EQ(article.Title, c.BookmarkTitle);
  EXPECT_STREQ(article.TypeCode, "ART");
}

INSTANTIATE_TEST_SUITE_P(
    MediaFrame, FrameFacts,
    ::testing::Values(
        FactCase{"PictureAboveTheFact", "tag=ALMA seqnum=3 viewer=4",
                 "id=volcano-crater md=PIC viewer=5", "tag=ENCY seqnum=4 viewer=4", "Volcanoes"},
        FactCase{"NoPictureKeepsThePlace", "tag=ALMA seqnum=2 viewer=4", nullptr,
                 "tag=ENCY seqnum=2 viewer=4", "Vienna"},
        FactCase{"OnlyTheFirstPictureShows", "tag=ALMA seqnum=91",
                 "id=danube-source md=PIC viewer=5", "tag=ENCY seqnum=1 viewer=4", "The Danube"},
        FactCase{"NoArticleItemGivesAnEmptyBookmark", "tag=ALMA seqnum=92",
                 "id=volcano-crater md=PIC viewer=5", "", "Flags"},
        FactCase{"NoMediaListLeavesTheBookmark", "tag=ALMA seqnum=93", nullptr, kStale, "Flags"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MediaFrameTest, TheTimelineFillsTheFrameAndReportsNoArticleNumber) {
  MxMedia* frame = MakeFrame("EVNT", "04o10.bmp", {248, 2});
  HWND timeline = 0;
  long number = 99;
  frame->MakeTimelineWindow("id=ev-canal md=EVNT tag=WORLDTIME stringref=<Main-Danube Canal>",
                            timeline, &number);
  Pump();
  ASSERT_TRUE(timeline);
  EXPECT_EQ(timeline, frame->TimelineWindow->GetHandle());
  EXPECT_EQ(number, 0);
  EXPECT_EQ(CreatedLine(timeline).substr(0, CreatedLine(timeline).find(" parent=")),
            "created " + Str(timeline) + " TWindow \"MxTimeline\" 0 0 338 328");
  EXPECT_EQ(GetParent(timeline), *frame);

  // Without a place for the number the timeline comes all the same.
  HWND second = 0;
  MakeFrame("EVNT", "04o10.bmp", {248, 20})->MakeTimelineWindow("tag=USTIME", second);
  EXPECT_TRUE(IsWindow(second));
}

}  // namespace
