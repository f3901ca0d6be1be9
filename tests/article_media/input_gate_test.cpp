// The article-media window's input gate: while the host has refused input, the keys and the
// pointer do nothing anywhere in the window, and everything else still gets through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"
#include "platform/frame/messages.h"

namespace {

// A window deep inside the article-media window that notes every message it is given.
class MessageProbe : public TWindow {
 public:
  MessageProbe(TWindow* parent, std::vector<UINT>& got) : TWindow(parent, "probe"), Got(got) {
    Attr.X = 20;
    Attr.Y = 20;
    Attr.W = 40;
    Attr.H = 40;
  }
  // Notes the message before passing it on, so it counts as arrived whatever the base class does
  // with it.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    Got.push_back(msg);
    return TWindow::WindowProc(msg, wParam, lParam);
  }

 private:
  std::vector<UINT>& Got;
};

class InputGate : public ArticleMediaWorkTest {
 protected:
  // Volcanoes beside its picture, made as the entry point makes it, in a window that notes the
  // commands its media buttons send.
  void OpenVolcanoes() {
    Window = new CommandNotingWindow(Host, "name=Volcanoes", Commands);
    ASSERT_TRUE(Window->Create());
    Window->ArticleInit();
    Pump();
  }
  // Pumps before clearing, so that neither the trace nor the command list keeps anything the
  // switch itself caused. Got is left as it is.
  void SwitchInput(WPARAM on) {
    ::SendMessage(*Window, WMU_ENABLEREGION2, on, 0);
    Pump();
    Trace.clear();
    Commands.clear();
  }

  MxArticleMedia* Window = nullptr;
  std::vector<int> Commands;
  std::vector<UINT> Got;  // what a probe was given; probes live until the host goes
};

TEST_F(InputGate, WhileInputIsRefusedTheMediaButtonsAndTheTextTakeNoClickOrKey) {
  OpenVolcanoes();
  const HWND pictureButton = *Window->Buttons[Window->ButtonIndices[MxArticleMedia::PictureKind]];
  const HWND down = ChildById(*Window->MainArticle, 401);
  const HWND control = FindByClass(*Window->MainArticle, "ZArticleChildWindow");
  const HWND text = FindByClass(*Window->MainArticle, "ZArticleTextView");
  ASSERT_NE(down, 0u);
  ASSERT_NE(text, 0u);
  const TPoint aside(740, 560);  // on the host, away from the window
  // The same gestures run under both settings; their effect in the second run shows that the
  // silence of the first came from the gate and not from missed clicks.
  const auto useTheWindow = [&] {
    MoveTo(Centre(pictureButton));
    Click(Centre(pictureButton));
    MoveTo(aside);
    Click(Centre(down));
    Click(Centre(text));
    ::SetFocus(text);
    // The focus is set directly and does not hang on the click before it, so the gate alone
    // decides whether this key arrives.
    Key(VK_NEXT);
    MoveTo(aside);
  };
  const auto has = [this](int command) {
    return std::find(Commands.begin(), Commands.end(), command) != Commands.end();
  };

  SwitchInput(0);
  useTheWindow();
  EXPECT_TRUE(Commands.empty()) << "the picture button heard of no pointer";
  EXPECT_TRUE(Lines("article " + Str(control) + " page").empty()) << "the text did not page";

  SwitchInput(1);
  useTheWindow();
  EXPECT_TRUE(has(422) && has(421) && has(460)) << "the button's enter, click and leave";
  EXPECT_FALSE(Lines("article " + Str(control) + " page").empty()) << "the text pages";
}

TEST_F(InputGate, SwallowsExactlyTheKeyAndPointerMessagesAndLetsTheRestThrough) {
  OpenVolcanoes();
  ASSERT_NE(Window->MediaFrame.Get(), nullptr);
  // Two levels down, inside the media frame, to show that the gate covers nested windows and not
  // just the window's own messages.
  auto* probe = new MessageProbe(Window->MediaFrame.Get(), Got);
  ASSERT_TRUE(probe->Create());
  const HWND hwnd = *probe;
  Pump();

  const UINT swallowed[] = {WM_KEYDOWN,     WM_KEYUP,     WM_MOUSEMOVE,
                            WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                            WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
  // WM_CHAR and WM_MOUSELEAVE get through although they too come from keys and pointer: the gate
  // goes by the exact messages above and not by their kind.
  const UINT passed[] = {WM_TIMER, WM_COMMAND, WM_CHAR, WM_MOUSELEAVE, WM_SETCURSOR, WM_USER + 5};
  const auto arrives = [&](UINT msg) {
    // Cleared for each message, since Got also holds what creation and earlier posts brought.
    Got.clear();
    ::PostMessage(hwnd, msg, 0, 0);
    Pump();
    return std::find(Got.begin(), Got.end(), msg) != Got.end();
  };
  // WM_PAINT comes from invalidating the window and is not posted here, so it needs a check of its
  // own.
  const auto paints = [&] {
    Got.clear();
    ::InvalidateRect(hwnd, nullptr, true);
    Pump();
    return std::find(Got.begin(), Got.end(), WM_PAINT) != Got.end();
  };

  for (const WPARAM on : {0, 1}) {
    SwitchInput(on);
    // wParam 0 closes the gate and 1 opens it, so the swallowed messages arrive with 1 and the
    // passed ones under both.
    for (const UINT msg : swallowed) EXPECT_EQ(arrives(msg), on == 1) << msg << " input " << on;
    for (const UINT msg : passed) EXPECT_TRUE(arrives(msg)) << msg << " input " << on;
    EXPECT_TRUE(paints()) << "input " << on;
  }
}

TEST_F(InputGate, WithoutAViewerRefusingInputStillClosesTheGate) {
  Window = new MxArticleMedia(Host, "name=Volcanoes");
  ASSERT_TRUE(Window->Create());
  // Nothing has been launched, so there is no viewer to stop; the gate must not depend on finding
  // one.
  ASSERT_EQ(Window->ViewerWindow, 0u);
  auto* probe = new MessageProbe(Window, Got);
  ASSERT_TRUE(probe->Create());
  Pump();

  SwitchInput(0);
  ::PostMessage(*probe, WM_LBUTTONDOWN, 0, 0);
  Pump();
  EXPECT_TRUE(std::find(Got.begin(), Got.end(), WM_LBUTTONDOWN) == Got.end());

  SwitchInput(1);
  ::PostMessage(*probe, WM_LBUTTONDOWN, 0, 0);
  Pump();
  // Got is not cleared between the halves. As the button press was missing in the first, finding
  // it now proves that the second post arrived.
  EXPECT_FALSE(std::find(Got.begin(), Got.end(), WM_LBUTTONDOWN) == Got.end());
}

}  // namespace
