// Timeline windows as the media frame holds them: in a frame of the frame's size under the test
// host, over the sample work (with a scratch copy of its profile, so a test may change values),
// and what a user sees of them: the buttons by their command ids, the text control's trace.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "article/article_fixture.h"
#include "platform/controls/two_state_button.h"
#include "platform/frame/messages.h"
#include "timeline/timeline.h"

// Where the media frame stands in the host when it holds the timeline, and the frame's size.
inline constexpr TRect kTimelineFrame{248, 38, 586, 366};

// The frame: it notes every right-button message that the message loop offers it on the way up
// from a window inside it.
class WatchingFrame : public TWindow {
 public:
  explicit WatchingFrame(TWindow* parent) : TWindow(parent) {}
  bool PreProcessMsg(MSG& msg) override {
    if (msg.message >= WM_RBUTTONDOWN && msg.message <= WM_RBUTTONDBLCLK)
      RightButtonMessages.push_back(msg.message);
    if (msg.message == WM_LBUTTONDOWN) ++LeftPresses;
    return TWindow::PreProcessMsg(msg);
  }
  std::vector<UINT> RightButtonMessages;
  int LeftPresses = 0;
};

// A timeline that notes the bits of every year it is sent, and the cursor shown then.
class WatchedTimeline : public MxTimeline {
 public:
  using MxTimeline::MxTimeline;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WMU_GOTOYEAR) {
      YearBits.push_back(static_cast<std::uint32_t>(lParam));
      CursorThen = GetCursor();
    }
    return MxTimeline::WindowProc(msg, wParam, lParam);
  }
  std::vector<std::uint32_t> YearBits;
  HCURSOR CursorThen = nullptr;
};

class TimelineTest : public ArticleTest {
 protected:
  static constexpr int kGoToYearId = 100;
  static constexpr int kWorldId = 101;
  static constexpr int kUSId = 102;

  void SetUp() override {
    ArticleTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(MX_CONTENT_DIR) / "profile.ini",
                               Scratch / "profile.ini");
    ZProfile::SetProfilePath((Scratch / "profile.ini").string());
  }

  static void SetProfile(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(ZProfile().SetWithoutTrace(section, key, value));
  }

  // A timeline made and created in a frame (or straight under the host) as the media frame
  // makes it.
  WatchedTimeline* MakeTimeline(const char* command, bool framed = true) {
    TWindow* parent = Host;
    if (framed) {
      Frame = new WatchingFrame(Host);
      PlaceWindow(*Frame, kTimelineFrame);
      EXPECT_TRUE(Frame->Create());
      parent = Frame;
    }
    Timeline = new WatchedTimeline(parent, command);
    PlaceWindow(*Timeline, TRect(0, 0, kTimelineFrame.Width(), kTimelineFrame.Height()));
    EXPECT_TRUE(Timeline->Create());
    Pump();
    return Timeline;
  }

  HWND Button(int id) const { return ChildById(*Timeline, id); }
  static int ButtonState(HWND button) {
    auto* b = dynamic_cast<MxTwoStateButton*>(GetWindowPtr(button));
    return b ? b->GetButtonState() : -1;
  }
  HWND Control() const { return FindByClass(*Timeline, "ZArticleChildWindow"); }
  HWND TextView() const { return FindByClass(*Timeline, "ZArticleTextView"); }

  // The trace lines of the text control: its loads and its go-tos.
  std::vector<std::string> ArticleLines() const { return Lines("article " + Str(Control())); }
  std::string LoadLine(int seqnum) const {
    return "article " + Str(Control()) + " load name=\"tag=TIME seqnum=" + std::to_string(seqnum) +
           "\"";
  }
  std::string GoToLine(int paragraph) const {
    return "article " + Str(Control()) + " goto " + std::to_string(paragraph) + " 0";
  }

  LRESULT SendYear(float year) const {
    return SendMessage(*Timeline, WMU_GOTOYEAR, 0,
                       static_cast<LPARAM>(std::bit_cast<std::uint32_t>(year)));
  }

  WatchingFrame* Frame = nullptr;       // a child of the host, deleted with it
  WatchedTimeline* Timeline = nullptr;  // a child of the frame (or the host)
};
