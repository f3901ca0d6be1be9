// Sending and posting, the PreProcessMsg chain, deferred work, and windows that go away while
// their messages are being handled.
#include "win_fixture.h"

namespace {

class MessageLoopTest : public WinTest {};

// WM_USER is 1024, so these four show up in the logs as 1024, 1025, 1026 and 1027.
constexpr UINT kFirst = WM_USER;
constexpr UINT kSecond = WM_USER + 1;
constexpr UINT kThird = WM_USER + 2;
constexpr UINT kLate = WM_USER + 3;

TEST_F(MessageLoopTest, SentMessagesArriveAtOncePostedOnesInOrderWhenPumped) {
  // The window is never shown; sent and posted messages reach it all the same.
  const HWND w = Make("w", WS_POPUP, {0, 0, 10, 10});
  Recorder& r = Of(w);
  r.Watched = {kFirst, kSecond, kThird, kLate};
  // A value returned here becomes SendMessage's result, as the 42 does; nullopt leaves the message
  // to its normal handling.
  r.OnMessage = [w](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == kFirst) PostMessage(w, kLate, 4, 0);  // joins the end of the queue
    if (msg == kSecond) return 42;
    return std::nullopt;
  };

  EXPECT_TRUE(PostMessage(w, kFirst, 1, 0));
  EXPECT_EQ(SendMessage(w, kSecond, 2, 0), 42);
  EXPECT_TRUE(PostMessage(w, kThird, 3, 0));
  // The send overtakes the message posted before it, which stays in the queue until the pump.
  EXPECT_EQ(Take(), (Log{"w 1025 2 0"}));
  EXPECT_FALSE(win::QueueEmpty());

  // Pump also delivers what handlers post meanwhile: kLate is added while kFirst is handled,
  // behind the waiting kThird, and still arrives in this call.
  Pump();
  EXPECT_EQ(Take(), (Log{"w 1024 1 0", "w 1026 3 0", "w 1027 4 0"}));
  EXPECT_TRUE(win::QueueEmpty());
}

TEST_F(MessageLoopTest, AHandlerCanTellASentMessageFromAQueuedOne) {
  const HWND w = Make("w", WS_POPUP, {0, 0, 10, 10});
  Recorder& r = Of(w);
  r.Watched = {kFirst, kSecond};
  std::vector<bool> sent;
  r.OnMessage = [&sent, w](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != kFirst && msg != kSecond) return std::nullopt;
    sent.push_back(InSendMessage());
    if (msg == kFirst) SendMessage(w, kSecond, 0, 0);  // a send nested in a queued message
    return std::nullopt;
  };

  PostMessage(w, kFirst, 0, 0);
  Pump();
  SendMessage(w, kFirst, 0, 0);
  // The posted message gives false and the send nested in it true; the sent message and its nested
  // send both give true.
  EXPECT_EQ(sent, (std::vector<bool>{false, true, true, true}));
  EXPECT_FALSE(InSendMessage());
  // The hook refers to the local vector, which ends before the fixture takes the window down.
  r.OnMessage = nullptr;
}

TEST_F(MessageLoopTest, QueuedMessagesAreOfferedToTheTargetThenEachParentAndOwner) {
  // The leaf's origin on the screen is (20,20), the sum of its own and its parent's offsets. The
  // popup is placed in screen coordinates, though child owns it.
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 90, 90}, top);
  const HWND leaf = Make("leaf", WS_CHILD | WS_VISIBLE, {10, 10, 40, 40}, child);
  const HWND popup = Make("popup", WS_POPUP | WS_VISIBLE, {200, 200, 220, 220}, child);
  for (const HWND h : {top, child, leaf, popup})
    Of(h).Watched = {kFirst, WM_LBUTTONDOWN, WM_LBUTTONUP};
  // The top window swallows button presses for everything beneath it; the others look only.
  for (const HWND h : {child, leaf, popup}) {
    // The hook runs before delivery; true would stop the message there, and false passes it on
    // along the chain.
    Of(h).Swallow = [this, h](const MSG& m) {
      if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP) {
        Messages.push_back(Of(h).Name + " offered " + MessageName(m.message));
      }
      return false;
    };
  }
  // Only the press is swallowed, so the release runs through the same chain and then reaches its
  // target.
  Of(top).Swallow = [](const MSG& m) { return m.message == WM_LBUTTONDOWN; };

  Click(25, 25);  // on the leaf: client (5,5)
  EXPECT_EQ(Take(), (Log{"leaf offered WM_LBUTTONDOWN", "child offered WM_LBUTTONDOWN",
                         "top swallows WM_LBUTTONDOWN", "leaf offered WM_LBUTTONUP",
                         "child offered WM_LBUTTONUP", "leaf WM_LBUTTONUP 0 (5,5)"}));

  Click(205, 205);  // a popup's chain runs through its owner
  EXPECT_EQ(Take(), (Log{"popup offered WM_LBUTTONDOWN", "child offered WM_LBUTTONDOWN",
                         "top swallows WM_LBUTTONDOWN", "popup offered WM_LBUTTONUP",
                         "child offered WM_LBUTTONUP", "popup WM_LBUTTONUP 0 (5,5)"}));

  // Sent messages go straight to the window.
  SendMessage(leaf, WM_LBUTTONDOWN, 0, MAKELPARAM(1, 2));
  // Had this press been queued, the top window would have swallowed it; sent, it is offered to
  // nobody.
  EXPECT_EQ(Take(), (Log{"leaf WM_LBUTTONDOWN 0 (1,2)"}));
}

// What a handler destroys, and which windows must be gone afterwards.
TEST_F(MessageLoopTest, AHandlerMayDestroyItsOwnWindowOrItsParent) {
  // The first two destroy while the message is being delivered, the third while it is still being
  // offered along the chain.
  enum Victim { Self, Parent, ParentFromPreProcess };
  struct Case {
    Victim Destroy;
    const char* What;
  };
  for (const Case c : {Case{Self, "itself"}, Case{Parent, "its parent"},
                       Case{ParentFromPreProcess, "its parent, from PreProcessMsg"}}) {
    win::Reset();
    Take();
    const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top);
    Recorder& r = Of(child);
    r.Watched = {kFirst, kSecond, WM_DESTROY};
    Of(top).Watched = {WM_DESTROY};
    const HWND victim = c.Destroy == Self ? child : top;
    r.OnMessage = [victim](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg == kFirst) DestroyWindow(victim);
      return std::nullopt;
    };
    if (c.Destroy == ParentFromPreProcess) {
      r.OnMessage = nullptr;
      // False means the message is not swallowed, but its target is gone by then, so kFirst must
      // not be delivered after all.
      r.Swallow = [top](const MSG& m) {
        if (m.message == kFirst) DestroyWindow(top);
        return false;
      };
    }
    PostMessage(child, kFirst, 0, 0);
    // Queued while the child still lives, and dropped by the pump once it is dead; 1025 appears in
    // no expected log.
    PostMessage(child, kSecond, 0, 0);  // for a window that is gone by then
    Pump();

    const bool parentGone = victim == top;
    // The child's WM_DESTROY is common to all three cases. Destroying itself puts 1024 before it;
    // destroying the parent adds top's WM_DESTROY after it as well; from the hook the 1024 is
    // missing.
    Log expected = {"child WM_DESTROY 0 0"};
    if (c.Destroy != ParentFromPreProcess) expected.insert(expected.begin(), "child 1024 0 0");
    if (parentGone) expected.push_back("top WM_DESTROY 0 0");
    EXPECT_EQ(Take(), expected) << c.What;
    EXPECT_FALSE(IsWindow(child)) << c.What;
    EXPECT_EQ(IsWindow(top), !parentGone) << c.What;
  }
}

TEST_F(MessageLoopTest, DestroyingGoesToOwnedWindowsAndChildrenBeforeTheWindowItself) {
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  const HWND a = Make("a", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top);
  const HWND leaf = Make("leaf", WS_CHILD | WS_VISIBLE, {0, 0, 5, 5}, a);
  // As a popup, the menu is owned by a and not its child, so it goes before a's child leaf.
  const HWND menu = Make("menu", WS_POPUP | WS_VISIBLE, {300, 0, 350, 50}, a);
  const HWND other = Make("other", WS_POPUP | WS_VISIBLE, {400, 0, 450, 50});
  for (const HWND h : {top, a, leaf, menu, other}) Of(h).Watched = {WM_DESTROY, WM_NCDESTROY};
  // Drops the lines about creation, so the trace compared below holds only the destruction.
  Trace.clear();

  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_EQ(Take(), (Log{"menu WM_DESTROY 0 0", "menu WM_NCDESTROY 0 0", "leaf WM_DESTROY 0 0",
                         "leaf WM_NCDESTROY 0 0", "a WM_DESTROY 0 0", "a WM_NCDESTROY 0 0",
                         "top WM_DESTROY 0 0", "top WM_NCDESTROY 0 0"}));
  const auto destroyed = [](HWND h) { return "destroyed " + std::to_string(h); };
  EXPECT_EQ(Trace, (Log{destroyed(menu), destroyed(leaf), destroyed(a), destroyed(top)}));
  EXPECT_TRUE(IsWindow(other));
  EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(MessageLoopTest, CreationIsTracedWithCoordinatesAsGivenAndTheCaptionQuoted) {
  const HWND top = Make("say \"hi\"\n", WS_POPUP, {300, 200, 340, 230});
  const HWND child = Make("c:\\x", WS_CHILD, {-5, 6, 15, 16}, top);
  const std::string t = std::to_string(top);
  // The rectangles are given as corners but traced as position and size: -5,6,15,16 becomes -5 6
  // 20 10. The child's position stays relative to its parent.
  EXPECT_EQ(
      TraceLines("created"),
      (Log{"created " + t + " Plain \"say \\\"hi\\\"\\n\" 300 200 40 30 parent=0",
           "created " + std::to_string(child) + " Plain \"c:\\\\x\" -5 6 20 10 parent=" + t}));
}

TEST_F(MessageLoopTest, DeadAndUnknownHandlesAreNoWindowAndAreNeverGivenOutAgain) {
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  DestroyWindow(top);
  const HWND next = Make("next", WS_POPUP, {0, 0, 10, 10});
  // Handles only grow, so one kept from a dead window cannot come to mean a newer one.
  EXPECT_GT(next, top);

  // No handle at all, one whose window has been destroyed, and one that was never given out must
  // all be answered alike.
  for (const HWND dead : {HWND(0), top, HWND(999999)}) {
    SCOPED_TRACE("handle " + std::to_string(dead));
    RECT rect;
    POINT point;
    PAINTSTRUCT ps;
    EXPECT_FALSE(IsWindow(dead));
    EXPECT_EQ(GetWindowTarget(dead), nullptr);
    EXPECT_EQ(SendMessage(dead, WM_USER), 0);
    EXPECT_FALSE(PostMessage(dead, WM_USER));
    // Gives no result to check; it only has to return.
    DispatchMessage(MSG{dead, WM_USER, 0, 0, {}});
    EXPECT_EQ(GetParent(dead), 0u);
    EXPECT_FALSE(GetWindowRect(dead, &rect));
    EXPECT_FALSE(ScreenToClient(dead, &point));
    EXPECT_FALSE(ShowWindow(dead, SW_SHOW));
    EXPECT_FALSE(MoveWindow(dead, 1, 2, 3, 4, true));
    EXPECT_FALSE(BringWindowToTop(dead));
    EXPECT_FALSE(InvalidateRect(dead, nullptr, true));
    EXPECT_FALSE(RedrawWindow(dead, nullptr, nullptr, 0x586));
    EXPECT_EQ(BeginPaint(dead, &ps), nullptr);
    EXPECT_EQ(GetWindowTextOf(dead), "");
    // Handle 0 is let off the empty answer; the other two must describe nothing.
    EXPECT_EQ(win::DescribeTree(dead), dead ? "" : win::DescribeTree(0));
    EXPECT_EQ(SetCapture(dead), 0u);
    EXPECT_FALSE(DestroyWindow(dead));
    // A child needs a living parent, so even handle 0 fails here, though popups may be made with
    // it.
    EXPECT_EQ(CreateWindowEx(0, "Plain", "orphan", WS_CHILD, 0, 0, 1, 1, dead, 0, nullptr), 0u);
  }
  // The focus is given to a living window first, to show that the failed call neither moves it nor
  // takes it away.
  SetFocus(next);
  Take();
  EXPECT_EQ(SetFocus(top), 0u);
  EXPECT_EQ(GetFocus(), next);
  EXPECT_EQ(Take(), Log{}) << "a dead window cannot take the focus";
}

TEST_F(MessageLoopTest, DeferredWorkRunsOnceTheMessageBeingDeliveredIsDone) {
  const HWND w = Make("w", WS_POPUP, {0, 0, 10, 10});
  Recorder& r = Of(w);
  r.Watched = {kFirst, kSecond};
  r.OnMessage = [this, w](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != kFirst) return std::nullopt;
    // Writes into the same log as the messages, so a single comparison shows the order of both.
    win::Defer([this] { Messages.push_back("deferred"); });
    SendMessage(w, kSecond);  // a nested message does not let it run either
    Messages.push_back("handler done");
    return 0;
  };
  PostMessage(w, kFirst);
  // Stays in the queue: PumpOne takes one message, so the deferred work runs after that message
  // and does not wait for the queue to run dry.
  PostMessage(w, kThird);
  EXPECT_TRUE(win::PumpOne());
  EXPECT_EQ(Take(), (Log{"w 1024 0 0", "w 1025 0 0", "handler done", "deferred"}));
}

TEST_F(MessageLoopTest, IdleHandlersMayAddAndRemoveHandlersDuringARound) {
  // Only the addresses count, as keys for adding and removing; the equal values play no part.
  const int first = 0, second = 0, added = 0;
  Log seen;
  // Added without a function and removed at once, this key must leave nothing behind for the first
  // round to call.
  win::AddIdleHandler(&added, nullptr);
  win::RemoveIdleHandler(&added);
  // While it runs, this handler removes itself, removes the second one before its turn, and adds
  // another that must wait for the next round.
  win::AddIdleHandler(&first, [&](long count) {
    seen.push_back("first " + std::to_string(count));
    win::RemoveIdleHandler(&first);
    win::RemoveIdleHandler(&second);
    win::AddIdleHandler(&added, [&](long n) {
      seen.push_back("added " + std::to_string(n));
      return false;
    });
    return false;
  });
  win::AddIdleHandler(&second, [&](long) {
    seen.push_back("second");
    return true;
  });

  // False means that no handler asked for more idle time. The argument reaches the handlers as
  // their count, hence "first 0" and then "added 1".
  EXPECT_FALSE(win::RunIdle(0));
  EXPECT_FALSE(win::RunIdle(1));
  EXPECT_EQ(seen, (Log{"first 0", "added 1"}));
  win::AddIdleHandler(&second, [](long) { return true; });
  // The handler added earlier still returns false, so one handler returning true is enough.
  EXPECT_TRUE(win::RunIdle(2));
}

TEST(Trace, QuoteEscapesQuotesBackslashesAndLineBreaks) {
  // Each line break becomes a backslash and a letter, which keeps a quoted text on one trace line;
  // a closing backslash is doubled so it cannot escape the end quote.
  const std::pair<std::string, std::string> cases[] = {
      {"", "\"\""},
      {"plain text", "\"plain text\""},
      {"a \"b\"", "\"a \\\"b\\\"\""},
      {"c:\\dir\\", "\"c:\\\\dir\\\\\""},
      {"one\ntwo\r\n", "\"one\\ntwo\\r\\n\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(trace::Quote(text), quoted) << text;
}

TEST(Trace, LinesGoToTheInstalledSinkAndNowhereWithoutOne) {
  Log lines;
  // SetSink returns the sink it replaces. It is put back before the local list goes, since the new
  // sink refers to that list.
  const trace::Sink old = trace::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(trace::Enabled());
  trace::Line("one");
  trace::SetSink(nullptr);
  EXPECT_FALSE(trace::Enabled());
  trace::Line("two");
  trace::SetSink(old);
  EXPECT_EQ(lines, Log{"one"});
}

TEST_F(MessageLoopTest, MessagesToAWindowBeingDestroyedAreCountedAsLate) {
  const HWND parent = Make("parent", WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100));
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, TRect(0, 0, 50, 50), parent);
  // With the focus on the child, the teardown also has to take the focus away, and that too must
  // not count.
  SetFocus(child);
  // The counter runs on, so the test compares against this starting value and not against zero.
  const long before = win::LateDeliveries();
  DestroyWindow(parent);
  EXPECT_EQ(win::LateDeliveries(), before) << "a teardown's own messages are not late";

  const HWND again = Make("again", WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100));
  const HWND noisy = Make("noisy", WS_CHILD | WS_VISIBLE, TRect(0, 0, 50, 50), again);
  Of(noisy).OnMessage = [again](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The child goes first, but its parent's destruction has already begun, so this send reaches a
    // window on its way out.
    if (msg == WM_DESTROY) SendMessage(again, WM_COMMAND, 1, 0);
    return std::nullopt;
  };
  DestroyWindow(again);
  EXPECT_EQ(win::LateDeliveries(), before + 1) << "the parent heard a command while going";
}

}  // namespace
