#include "timeline/timeline.h"

#include <chrono>
#include <filesystem>

#include "index_file_writer.h"
#include "timeline_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using testing_index::IndexBytes;

TEST_F(TimelineTest, TagChoosesTheTimelineWhileTheWorldButtonStartsDown) {
  // The US timeline's 1969 is its Moon landing (paragraph 5); the world's 1969 falls back to the
  // Prater wheel of 1897 (paragraph 11).
  const struct {
    // The tag is matched whole but without regard to case: "ustime" picks the US timeline, while
    // "USTIMES" falls to the world's.
    const char* Command;
    int SeqNum;
    int ParagraphOf1969;
  } cases[] = {
      {"", 1, 11},
      {"tag=USTIME", 2, 5},
      {"tag=ustime", 2, 5},
      {"tag=UsTime stringref=<nothing of that name>", 2, 5},
      {"tag=WORLDTIME", 1, 11},
      {"tag=USTIMES", 1, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    MakeTimeline(c.Command);
    EXPECT_EQ(ArticleLines(), Strings{LoadLine(c.SeqNum)});
    // The buttons do not follow the tag: with the US article loaded, the world button is still the
    // one down.
    EXPECT_EQ(ButtonState(Button(kWorldId)), 1);
    EXPECT_EQ(ButtonState(Button(kUSId)), 0);
    EXPECT_EQ(SendYear(1969.0f), 1);
    EXPECT_EQ(ArticleLines().back(), GoToLine(c.ParagraphOf1969));
    delete Frame;
    Trace.clear();
  }
}

TEST_F(TimelineTest, TextShowsThePlainArrowInPlaceOfTheHotWordCursor) {
  MakeTimeline("");
  EXPECT_EQ(GetWindowCursor(TextView()), LoadCursor(nullptr, IDC_ARROW));
  Click(Centre(Button(kUSId)));
  EXPECT_EQ(GetWindowCursor(TextView()), LoadCursor(nullptr, IDC_ARROW)) << "after a reload";
}

TEST_F(TimelineTest, WindowAndItsButtonsStandWhereTheTimelineFrameDrawsThem) {
  MakeTimeline("");
  const HWND timeline = *Timeline;
  EXPECT_EQ(GetWindowTextOf(timeline), "MxTimeline");
  EXPECT_TRUE(GetWindowExStyle(timeline) & WS_EX_TRANSPARENT);
  EXPECT_EQ(RectIn(timeline, *Frame), TRect(0, 0, 338, 328));
  const struct {
    HWND Window;
    // Places are relative to the timeline window, as left, top, right, bottom: the go-to-year
    // button is 183 - 33 = 150 wide and 306 - 274 = 32 high.
    TRect Expected;
  } places[] = {
      {Button(kGoToYearId), TRect(33, 274, 183, 306)},
      {Button(kWorldId), TRect(193, 274, 257, 306)},
      {Button(kUSId), TRect(259, 274, 323, 306)},
      {Button(400), TRect(23, 51, 87, 75)},
      {Button(401), TRect(21, 251, 85, 275)},
      {GetParent(Control()), TRect(22, 71, 330, 248)},
  };
  for (const auto& p : places) EXPECT_EQ(RectIn(p.Window, timeline), p.Expected);
}

TEST_F(TimelineTest, SwitchingKindsGoesToTheYearLastGoneTo) {
  MakeTimeline("");
  Trace.clear();
  // Nothing gone to yet: the US timeline opens at its first event, Independence in 1776.
  Click(Centre(Button(kUSId)));
  EXPECT_EQ(ButtonState(Button(kUSId)), 1);
  EXPECT_EQ(ButtonState(Button(kWorldId)), 0);
  // Back on the world timeline, 1776 falls back to Haydn with Esterhazy, 1761.
  Click(Centre(Button(kWorldId)));
  // Each switch loads its article first and then goes to the paragraph, which counts within the
  // article just loaded.
  EXPECT_EQ(ArticleLines(), (Strings{LoadLine(2), GoToLine(1), LoadLine(1), GoToLine(7)}));
  // 1761 on the US timeline is before its first event.
  Trace.clear();
  Click(Centre(Button(kUSId)));
  // A year before the first event still moves the text: it is held to paragraph 1.
  EXPECT_EQ(ArticleLines(), (Strings{LoadLine(2), GoToLine(1)}));
}

TEST_F(TimelineTest, PressingTheButtonOfTheTimelineShownDoesNothing) {
  MakeTimeline("");
  Trace.clear();
  Click(Centre(Button(kWorldId)));
  EXPECT_EQ(ArticleLines(), Strings{});
  Click(Centre(Button(kUSId)));
  // The switch to the US timeline leaves its own lines; they go, so that only the second press is
  // measured.
  Trace.clear();
  Click(Centre(Button(kUSId)));
  EXPECT_EQ(ArticleLines(), Strings{});
  EXPECT_EQ(ButtonState(Button(kUSId)), 1);
}

TEST_F(TimelineTest, StringrefOpensAtTheEventOfThatName) {
  MakeTimeline("tag=USTIME stringref=<MOON LANDING>");
  // Exactly one load and one move: the text is not first put somewhere else.
  EXPECT_EQ(ArticleLines(), (Strings{LoadLine(2), GoToLine(5)}));
  // The year gone to is 1969: on the world timeline that is the Prater wheel.
  Click(Centre(Button(kWorldId)));
  EXPECT_EQ(ArticleLines().back(), GoToLine(11));
}

TEST_F(TimelineTest, StringrefOfNoEventLeavesTheTextAtItsStartAndNoYearGoneTo) {
  MakeTimeline("stringref=<Atlantis sinks>");
  EXPECT_EQ(ArticleLines(), Strings{LoadLine(1)});
  // No year gone to: the US timeline opens at its first event.
  Click(Centre(Button(kUSId)));
  EXPECT_EQ(ArticleLines().back(), GoToLine(1));
}

TEST_F(TimelineTest, GoToYearFindsTheEventOfThatYearOrTheLastBefore) {
  MakeTimeline("");
  const struct {
    float Year;
    int Paragraph;
  } cases[] = {
      {1809.0f, 8}, {1810.5f, 8}, {-753.0f, 1}, {-5000.0f, 1}, {1992.0f, 12}, {3000.0f, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Year);
    Trace.clear();
    EXPECT_EQ(SendYear(c.Year), 1);
    // A sent year moves the text within the loaded article, so no load line comes. The move is
    // made even to the paragraph already shown: 1810.5 lies past the event of 1809 and goes to 8
    // again.
    EXPECT_EQ(ArticleLines(), Strings{GoToLine(c.Paragraph)});
  }
}

TEST_F(TimelineTest, AnIndexThatCannotBeReadAnswersZeroAndIsReadAgainWhenNeeded) {
  // Set before MakeTimeline, because creating the timeline already loads the world article and
  // reads its profile entry.
  SetProfile("Timeline", "WORLDTMX", "timeline/missing.tmx");
  MakeTimeline("");
  EXPECT_EQ(SendYear(1809.0f), 0);
  EXPECT_EQ(ArticleLines(), Strings{LoadLine(1)}) << "the article shows, the text stays";
  // The profile is read at each load; the file while the index is empty.
  SetProfile("Timeline", "WORLDTMX", "timeline/world.tmx");
  // Pressing the world button now would do nothing, as that timeline is shown; going to the US one
  // and back forces a second load.
  Click(Centre(Button(kUSId)));
  Click(Centre(Button(kWorldId)));
  Trace.clear();
  EXPECT_EQ(SendYear(1809.0f), 1);
  EXPECT_EQ(ArticleLines(), Strings{GoToLine(8)});
  // An index that holds events is not read again.
  SetProfile("Timeline", "WORLDTMX", "timeline/missing.tmx");
  Click(Centre(Button(kUSId)));
  Click(Centre(Button(kWorldId)));
  EXPECT_EQ(SendYear(1883.0f), 1);
  EXPECT_EQ(ArticleLines().back(), GoToLine(10));
}

// Every timeline window takes its events from one read of the index file; a window made after the
// file was rewritten reads it again, while a window made before goes on with the events it had.
TEST_F(TimelineTest, WindowsShareOneReadOfTheIndexUntilItsFileChanges) {
  const std::string index = Scratch.Write("world.tmx", IndexBytes({{3, 0, 1800.0f, "First"}}));
  SetProfile("Timeline", "WORLDTMX", index.c_str());
  WatchedTimeline* first = MakeTimeline("stringref=<first>");
  EXPECT_EQ(ArticleLines(), (Strings{LoadLine(1), GoToLine(3)}));
  const WatchedTimeline* second = MakeTimeline("");
  EXPECT_EQ(second->CurrentData, first->CurrentData);

  const std::filesystem::file_time_type written = std::filesystem::last_write_time(index);
  Scratch.Write("world.tmx", IndexBytes({{6, 0, 1800.0f, "Again"}}));
  std::filesystem::last_write_time(index, written + std::chrono::seconds(1));
  Trace.clear();
  MakeTimeline("stringref=<again>");
  EXPECT_EQ(ArticleLines(), (Strings{LoadLine(1), GoToLine(6)}));
  Timeline = first;
  Trace.clear();
  EXPECT_EQ(SendYear(1800.0f), 1);
  EXPECT_EQ(ArticleLines(), Strings{GoToLine(3)});
}

TEST_F(TimelineTest, GoToYearButtonDispatchesTheProfilesActionWithTheHandle) {
  const struct {
    const char* Action;
    // The % stands for the timeline's window handle, known only once the window exists. An empty
    // action must dispatch nothing.
    Strings Expected;
  } cases[] = {{"yeardlg", {"dispatch \"yeardlg TimelineHandle=%\""}}, {"", {}}};
  for (const auto& c : cases) {
    SetProfile("Yeardlg", "Action", c.Action);
    MakeTimeline("");
    Trace.clear();
    Click(Centre(Button(kGoToYearId)));
    Strings expected = c.Expected;
    // An expected line has to hold a %, since find would otherwise give npos and replace would
    // throw.
    for (std::string& line : expected) line.replace(line.find('%'), 1, Str(*Timeline));
    EXPECT_EQ(Lines("dispatch "), expected) << "action \"" << c.Action << "\"";
    delete Frame;
  }
}

TEST_F(TimelineTest, RightButtonInputGoesNoFurtherThanTheTimeline) {
  MakeTimeline("");
  for (const HWND target : {TextView(), Button(kWorldId), Button(kGoToYearId), HWND(*Timeline)}) {
    SCOPED_TRACE(GetClassNameOf(target));
    const TRect r = ScreenRect(target);
    // Two pixels in from the corner also hits the bare timeline, whose nearest child begins at
    // (21, 251) and (23, 51).
    MoveTo(r.left + 2, r.top + 2);
    win::InjectMouseButton(false, true);
    win::InjectMouseButton(false, false);
    Pump();
    EXPECT_EQ(Frame->RightButtonMessages, std::vector<UINT>{});
  }
  // The frame does see what the timeline lets through.
  Press(ScreenRect(*Timeline).left + 2, ScreenRect(*Timeline).top + 2);
  // This shows that the frame's recording works; without it, the empty lists above would also pass
  // for a frame that hears nothing.
  EXPECT_EQ(Frame->LeftPresses, 1);
}

TEST_F(TimelineTest, DestroyedTimelineDisablesTheHostsButtonsTwoLevelsUp) {
  MakeTimeline("");
  // The handle is copied first, as the object cannot be asked for it after the delete.
  const HWND timeline = *Timeline;
  delete Timeline;
  EXPECT_FALSE(IsWindow(timeline));
  EXPECT_EQ(Lines({"host "}), (Strings{"host 1546 502 0", "host 1546 503 0", "host 1546 504 0"}));

  Trace.clear();
  MakeTimeline("", false);
  delete Timeline;
  EXPECT_EQ(Lines({"host "}), Strings{}) << "no window two levels up";
}

}  // namespace
