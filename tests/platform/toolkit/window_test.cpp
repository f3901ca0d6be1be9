/*
 * Checks the life of window objects and their native windows, and the way messages reach their
 * handlers. Small window classes write what happens to them into the fixture's Log, and the tests
 * compare that log, the trace lines and the screen with what they expect. An object and its native
 * window can end at different times, so many tests save the handle before a step that may delete
 * the object. A parent deletes its children, which is why child windows are made with new and
 * seldom deleted by the tests. Most messages are either sent, and handled at once, or posted and
 * handled in Pump.
 */
#include "toolkit/window.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "gdi/dc.h"
#include "toolkit/exceptions.h"
#include "toolkit/window_ref.h"
#include "toolkit_fixture.h"

namespace {

using Events = std::vector<std::string>;

// A window that logs its commands and its deletion under its name.
class LogWindow : public TWindow {
 public:
  // The rectangle gives corners while the attributes hold a position and a size: {10, 20, 310,
  // 220} becomes 300 by 200 at (10, 20).
  LogWindow(TWindow* parent, const char* name, Events& log, TRect rect = {0, 0, 40, 30},
            DWORD style = WS_CHILD | WS_VISIBLE)
      : TWindow(parent, name), Log(log) {
    Attr.Style = style;
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
  }
  // Runs before the TWindow destructor, so Title can still be read and a parent's line comes
  // before those of its children.
  ~LogWindow() override { Log.push_back(std::string("delete ") + Title); }

 protected:
  Events& Log;
};

class BaseWindow : public LogWindow {
 public:
  using LogWindow::LogWindow;
  void CmShared() { Log.push_back("base 10"); }
  void CmBaseOnly() { Log.push_back("base 11"); }
  // The result carries the parameter back, so a parameter of 2 gives 42 and shows that both
  // directions pass through the table.
  LRESULT WmPing(WPARAM wParam, LPARAM) {
    Log.push_back("base ping");
    return 40 + static_cast<LRESULT>(wParam);
  }

  // The table names TWindow as its base because LogWindow, which stands between them, declares no
  // table.
  DECLARE_RESPONSE_TABLE(BaseWindow);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(BaseWindow, TWindow)
  EV_COMMAND(10, CmShared),
  EV_COMMAND(11, CmBaseOnly),
  EV_MESSAGE(WM_USER + 1, WmPing),
END_RESPONSE_TABLE;
// clang-format on

class DerivedWindow : public BaseWindow {
 public:
  using BaseWindow::BaseWindow;
  // This hides the base method without overriding it. Command 10 arrives here because the derived
  // table's entry is found before the base's.
  void CmShared() { Log.push_back("derived 10"); }
  void CmDerivedOnly() { Log.push_back("derived 12"); }

  DECLARE_RESPONSE_TABLE(DerivedWindow);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(DerivedWindow, BaseWindow)
  EV_COMMAND(10, CmShared),
  EV_COMMAND(12, CmDerivedOnly),
END_RESPONSE_TABLE;
// clang-format on

class WindowTest : public ToolkitTest {
 protected:
  // The windows keep a reference to this log. Those that are locals of a test are gone before the
  // fixture and its log are.
  Events Log;
};

TEST_F(WindowTest, ResponseTableFallsBackToItsBaseClassTable) {
  DerivedWindow window(nullptr, "w", Log, {0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(window.Create());
  struct Case {
    UINT Msg;
    WPARAM WParam;
    const char* Handler;  // null: no entry, the default processing answers
    LRESULT Result;
  };
  const Case cases[] = {
      {WM_COMMAND, 10, "derived 10", 0},  // the derived entry hides the base one
      {WM_COMMAND, 11, "base 11", 0},    {WM_COMMAND, 12, "derived 12", 0},
      {WM_USER + 1, 2, "base ping", 42}, {WM_COMMAND, 13, nullptr, 0},
  };
  for (const Case& c : cases) {
    Log.clear();
    // SendMessage returns once the handler is done, so the log can be read without pumping.
    EXPECT_EQ(::SendMessage(window.HWindow, c.Msg, c.WParam, 0), c.Result)
        << c.Msg << " " << c.WParam;
    EXPECT_EQ(Log, c.Handler ? Events{c.Handler} : Events{}) << c.Msg << " " << c.WParam;
  }
  // HandleMessage goes through the same table, synchronously.
  Log.clear();
  EXPECT_EQ(window.HandleMessage(WM_COMMAND, 11), 0);
  EXPECT_EQ(Log, Events{"base 11"});
}

TEST_F(WindowTest, CreateMakesNativeWindowsForTheWholeChildTree) {
  LogWindow top(nullptr, "top", Log, {10, 20, 310, 220}, WS_POPUP | WS_VISIBLE);
  // Children are made before the parent's Create, which then gives the whole tree its native
  // windows.
  auto* child = new LogWindow(&top, "child", Log, {5, 6, 105, 86});
  auto* grandchild = new LogWindow(child, "grandchild", Log, {1, 2, 11, 12});
  auto* popup = new LogWindow(&top, "popup", Log, {400, 300, 450, 340}, WS_POPUP | WS_VISIBLE);

  ASSERT_TRUE(top.Create());
  for (const TWindow* w : {static_cast<TWindow*>(&top), static_cast<TWindow*>(child),
                           static_cast<TWindow*>(grandchild), static_cast<TWindow*>(popup)}) {
    ASSERT_TRUE(::IsWindow(w->HWindow)) << w->Title;
    EXPECT_EQ(GetWindowPtr(w->HWindow), w) << w->Title;
  }
  EXPECT_EQ(::GetParent(child->HWindow), top.HWindow);
  EXPECT_EQ(::GetParent(grandchild->HWindow), child->HWindow);
  // For a popup GetParent answers with the owner, so the same call serves here.
  EXPECT_EQ(::GetParent(popup->HWindow), top.HWindow);  // the owner of a popup

  // Children are placed in their parent's client area, popups on the screen.
  EXPECT_EQ(grandchild->GetWindowRect(), TRect(16, 28, 26, 38));
  EXPECT_EQ(popup->GetWindowRect(), TRect(400, 300, 450, 340));

  const auto h = [](const TWindow* w) { return std::to_string(w->HWindow); };
  // The trace goes depth first: the grandchild is made before the popup, although both it and the
  // popup come after the child.
  EXPECT_EQ(
      Lines("created"),
      (Events{"created " + h(&top) + " TWindow \"top\" 10 20 300 200 parent=0",
              "created " + h(child) + " TWindow \"child\" 5 6 100 80 parent=" + h(&top),
              "created " + h(grandchild) + " TWindow \"grandchild\" 1 2 10 10 parent=" + h(child),
              "created " + h(popup) + " TWindow \"popup\" 400 300 50 40 parent=" + h(&top)}));
}

TEST_F(WindowTest, MoveWindowTakesTheAttributesAlongBeforeAndAfterCreation) {
  LogWindow top(nullptr, "top", Log, {0, 0, 300, 200}, WS_POPUP | WS_VISIBLE);
  auto* child = new LogWindow(&top, "child", Log, {5, 6, 105, 86});
  // There is no native window yet, so the move must be kept in the attributes for Create to use.
  EXPECT_TRUE(child->MoveWindow(7, 8, 50, 40));
  ASSERT_TRUE(top.Create());
  EXPECT_EQ(child->GetWindowRect(), TRect(7, 8, 57, 48)) << "made where it was moved to";

  EXPECT_TRUE(child->MoveWindow(20, 30, 120, 90, true));
  EXPECT_EQ(child->GetWindowRect(), TRect(20, 30, 140, 120));
  EXPECT_EQ(TRect(child->Attr.X, child->Attr.Y, child->Attr.X + child->Attr.W,
                  child->Attr.Y + child->Attr.H),
            TRect(20, 30, 140, 120))
      << "the attributes give where the window stands";
}

TEST_F(WindowTest, DeletingAWindowDestroysItsNativeWindowsThenDeletesItsChildren) {
  auto* top = new LogWindow(nullptr, "top", Log, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  auto* child = new LogWindow(top, "child", Log);
  auto* grandchild = new LogWindow(child, "grandchild", Log);
  ASSERT_TRUE(top->Create());
  // Added after Create, this child has an object but no native window, and deleting the parent
  // must cope with that.
  new LogWindow(top, "no window yet", Log);
  // Copied now because the objects that hold the handles are gone after the delete.
  const HWND handles[] = {top->HWindow, child->HWindow, grandchild->HWindow};

  delete top;

  // Of the two direct children the newer one goes first, and the grandchild goes when its own
  // parent is deleted.
  EXPECT_EQ(Log,
            (Events{"delete top", "delete no window yet", "delete child", "delete grandchild"}));
  for (const HWND hwnd : handles) {
    EXPECT_FALSE(::IsWindow(hwnd)) << hwnd;
    EXPECT_EQ(GetWindowPtr(hwnd), nullptr) << hwnd;
  }
  Events destroyed = Lines("destroyed");
  // Sorting takes the order of destruction out of the comparison. The expected lines stay in
  // creation order, so this relies on the handles having that same order as text.
  std::sort(destroyed.begin(), destroyed.end());
  Events expected;
  for (const HWND hwnd : handles) expected.push_back("destroyed " + std::to_string(hwnd));
  EXPECT_EQ(destroyed, expected);
}

TEST_F(WindowTest, DeletingAChildRemovesItFromItsParent) {
  LogWindow top(nullptr, "top", Log, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  auto* child = new LogWindow(&top, "child", Log);
  ASSERT_TRUE(top.Create());
  const HWND hwnd = child->HWindow;
  delete child;
  // The child must leave the list, or the parent's destructor would delete it a second time.
  EXPECT_TRUE(top.GetChildren().empty());
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_TRUE(::IsWindow(top.HWindow));
}

// A window with the class library's window as a virtual base, as the frame library's dialogs.
class VirtualBaseWindow : public virtual TWindow {
 public:
  // C++ does not allow a static_cast from a virtual base down to the derived class, so a reference
  // that kept just a TWindow pointer and cast it back would not compile for this type.
  explicit VirtualBaseWindow(TWindow* parent) : TWindow(parent, "virtual") {}
};

TEST_F(WindowTest, WindowRefReadsNullOnceItsWindowIsDeletedWhoeverDeletedIt) {
  LogWindow top(nullptr, "top", Log, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  // The four references cover a window closed by a message, one deleted directly, one left
  // standing, and no window at all.
  TWindowRef<LogWindow> closed = new LogWindow(&top, "closed", Log);
  TWindowRef<LogWindow> deleted = new LogWindow(&top, "deleted", Log);
  TWindowRef<VirtualBaseWindow> kept = new VirtualBaseWindow(&top);
  TWindowRef<LogWindow> never;
  ASSERT_TRUE(top.Create());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetParentO(), &top);

  ::SendMessage(closed->HWindow, WM_CLOSE, 0, 0);
  // The closed window's object may outlive the message that shut it down, so the queue is run
  // before its reference is read.
  Pump();
  delete deleted.Get();

  EXPECT_EQ(closed, nullptr);
  EXPECT_EQ(deleted, nullptr);
  EXPECT_EQ(never, nullptr);
  EXPECT_NE(kept, nullptr);
  kept = nullptr;
  EXPECT_EQ(kept, nullptr);
}

// A window that, when its window is destroyed and when it is deleted, logs whether a reference
// it reads still gives a window.
class RefReader : public TWindow {
 public:
  // The reader asks through a function, so the test decides which reference is read and the answer
  // is taken afresh at each step.
  RefReader(TWindow* parent, Events& log, std::function<bool()> reads)
      : TWindow(parent, "reader"), Log(log), Reads(std::move(reads)) {}
  ~RefReader() override { Log.push_back(std::string("on delete ") + Seen()); }
  // Logs first and then passes the message on, so that TWindow still does its own part of the
  // destruction.
  void EvDestroy() {
    Log.push_back(std::string("on destroy ") + Seen());
    TWindow::EvDestroy();
  }

 private:
  const char* Seen() const { return Reads() ? "window" : "null"; }
  Events& Log;
  std::function<bool()> Reads;
  DECLARE_RESPONSE_TABLE(RefReader);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(RefReader, TWindow)
  EV_WM_DESTROY,
END_RESPONSE_TABLE;
// clang-format on

// A window whose own destructor tells someone, and a window built on it with a part of its own.
class TellingWindow : public LogWindow {
 public:
  TellingWindow(TWindow* parent, Events& log, std::function<void()> onDelete)
      : LogWindow(parent, "telling", log), OnDelete(std::move(onDelete)) {}
  // Runs after the parts of a more derived class are gone and before LogWindow's destructor, which
  // explains the order "told", "delete telling".
  ~TellingWindow() override { OnDelete(); }

 private:
  std::function<void()> OnDelete;
};
class ExtendedWindow : public TellingWindow {
 public:
  using TellingWindow::TellingWindow;
  // A member with a destructor of its own: it is already destroyed when OnDelete runs, so a
  // reference that still gave an ExtendedWindow would lead to a partly destroyed object.
  std::string Extra = "a part of its own";
};

// A window under deletion is never reached through a reference: from the first step of its
// deletion (its children's teardown, their destructors, the destructors of the classes it is
// built on) every reference to it reads null.
TEST_F(WindowTest, WindowRefReadsNullFromTheFirstStepOfItsWindowsDeletion) {
  // The parent's own destructor logs first. Its base then destroys the native windows, which gives
  // "on destroy", and deletes the reader, which gives "on delete".
  auto* parent = new LogWindow(nullptr, "parent", Log, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  const TWindowRef<TWindow> toParent = parent;
  new RefReader(parent, Log, [&toParent] { return toParent != nullptr; });
  ASSERT_TRUE(parent->Create());
  delete parent;
  EXPECT_EQ(Log, (Events{"delete parent", "on destroy null", "on delete null"}));
  EXPECT_TRUE(toParent.Gone());

  Log.clear();
  // Declared before the window is made because the callback captures the reference itself and
  // reads it later, during the deletion.
  TWindowRef<ExtendedWindow> extended;
  extended = new ExtendedWindow(nullptr, Log, [this, &extended] {
    Log.push_back(std::string("told ") + (extended ? "window" : "null"));
  });
  delete extended.Get();
  EXPECT_EQ(Log, (Events{"told null", "delete telling"}));

  // Null alone does not tell a lost window from one that was never set; Gone is true just for the
  // first.
  const TWindowRef<LogWindow> never;
  EXPECT_FALSE(never.Gone()) << "a reference that never held a window has lost none";
}

// A popup that its handlers delete, or whose native window they refuse, at one step of its
// making.
class SelfDeletingWindow : public LogWindow {
 public:
  // The steps follow the making of a window, except for RefusedAtCreate, where the object stays
  // alive and the native window is refused.
  enum Step { Never, AtCreate, AtShow, InSetup, RefusedAtCreate };
  SelfDeletingWindow(TWindow* parent, Events& log, Step when)
      : LogWindow(parent, "made", log, {0, 0, 40, 30},
                  parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE),
        When(when) {}
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if ((msg == WM_CREATE && When == AtCreate) || (msg == WM_SHOWWINDOW && When == AtShow)) {
      // No member may be touched after this, so the method returns at once. The 0 accepts the
      // creation, which leaves Create to find out by other means that the object is gone.
      delete this;
      return 0;
    }
    // Returning -1 from WM_CREATE makes the system give up the window, while the object is left
    // for the caller to delete.
    if (msg == WM_CREATE && When == RefusedAtCreate) return -1;
    return LogWindow::WindowProc(msg, wParam, lParam);
  }
  void SetupWindow() override {
    LogWindow::SetupWindow();
    // The base's set-up must come first, since the object does not exist after this line.
    if (When == InSetup) delete this;
  }

 private:
  Step When;
};

// Create says what became of the object, and CreateOrDiscard, which the entry points, dialogs
// and viewers make their windows with, deletes an object that has no window, and only then:
// each object is deleted exactly once, whoever deletes it (the sanitizers would see a second
// deletion).
TEST_F(WindowTest, CreateSaysWhatBecameOfTheObjectAndCreateOrDiscardDeletesItOnce) {
  // Its Create is not called, so a child that asks for a native window has no parent handle to be
  // made under.
  LogWindow unmade(nullptr, "unmade parent", Log);  // a parent without a native window
  struct Case {
    const char* Name;
    TWindow* Parent;
    SelfDeletingWindow::Step When;
    TCreateResult::Outcome Outcome;
  };
  const Case cases[] = {
      {"stands", nullptr, SelfDeletingWindow::Never, TCreateResult::Created},
      {"deleted at WM_CREATE", nullptr, SelfDeletingWindow::AtCreate, TCreateResult::Deleted},
      {"deleted when first shown", nullptr, SelfDeletingWindow::AtShow, TCreateResult::Deleted},
      {"deleted in its set-up", nullptr, SelfDeletingWindow::InSetup, TCreateResult::Deleted},
      {"refused at WM_CREATE", nullptr, SelfDeletingWindow::RefusedAtCreate,
       TCreateResult::NoWindow},
      {"a child of a window without one", &unmade, SelfDeletingWindow::Never,
       TCreateResult::NoWindow},
  };
  for (const Case& c : cases) {
    Log.clear();
    auto* window = new SelfDeletingWindow(c.Parent, Log, c.When);
    // Taken before Create, because afterwards the plain pointer may lead to a deleted object and
    // cannot be asked.
    const TWindowTracker tracker(window);
    const TCreateResult made = window->Create();
    EXPECT_EQ(made.What, c.Outcome) << c.Name;
    EXPECT_EQ(static_cast<bool>(made), c.Outcome == TCreateResult::Created) << c.Name;
    EXPECT_EQ(tracker.Deleted(), c.Outcome == TCreateResult::Deleted) << c.Name;
    // The tracker gives null for an object that is already deleted, and deleting null does
    // nothing, so one line serves all the outcomes.
    delete tracker.Get();

    Log.clear();
    SelfDeletingWindow* kept = CreateOrDiscard(new SelfDeletingWindow(c.Parent, Log, c.When));
    const bool stands = c.Outcome == TCreateResult::Created;
    EXPECT_EQ(kept != nullptr, stands) << c.Name;
    // A window that stands has logged nothing so far. In the other cases the object must already
    // be gone, through its handler or through CreateOrDiscard.
    EXPECT_EQ(Log, stands ? Events{} : Events{"delete made"}) << c.Name;
    delete kept;
    // The log is not cleared in between: whether the deletion came before or just now, exactly one
    // line must be there.
    EXPECT_EQ(Log, Events{"delete made"}) << c.Name;
  }
  // The discarded child has to take itself off its parent's list, although neither of them had a
  // native window.
  EXPECT_TRUE(unmade.GetChildren().empty());
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_EQ(CreateOrDiscard<TWindow>(nullptr), nullptr);
}

// A window whose command 1 does something drastic to itself or to its parent.
class DrasticWindow : public LogWindow {
 public:
  enum Action { DeleteSelf, DeleteParent, ShutDownSelf, ShutDownParent };
  DrasticWindow(TWindow* parent, Events& log, Action action)
      : LogWindow(parent, "drastic", log), What(action) {}

  void CmAct() {
    switch (What) {
      case DeleteSelf:
        // Nothing after the switch uses the object, so the handler can still return once it is
        // deleted.
        delete this;
        break;
      case DeleteParent:
        // This deletes the current object too, as a child of that parent, hence the two lines
        // "delete parent" and "delete drastic".
        delete GetParentO();
        break;
      case ShutDownSelf:
        ShutDownWindow();
        // The native window is gone at once; the object stays until the message is done.
        Log.push_back(std::string("still here, window ") + (HWindow ? "alive" : "gone"));
        break;
      case ShutDownParent:
        GetParentO()->ShutDownWindow();
        // Writing to Log goes through this object, so the line also shows that it outlives its
        // parent's shut-down until the handler returns.
        Log.push_back("still here");
        break;
    }
  }

 private:
  Action What;
  DECLARE_RESPONSE_TABLE(DrasticWindow);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(DrasticWindow, TWindow)
  EV_COMMAND(1, CmAct),
END_RESPONSE_TABLE;
// clang-format on

// Each drastic action and what it leaves in the log.
struct DrasticCase {
  // Both the command test and the destroy test run these cases, so an action must leave the same
  // log in either situation.
  DrasticWindow::Action Action;
  Events Expected;
};
const DrasticCase kDrasticCases[] = {
    {DrasticWindow::DeleteSelf, {"delete drastic"}},
    {DrasticWindow::DeleteParent, {"delete parent", "delete drastic"}},
    // A shut-down window object lives until its handler is done.
    {DrasticWindow::ShutDownSelf, {"still here, window gone", "delete drastic"}},
    {DrasticWindow::ShutDownParent, {"still here", "delete parent", "delete drastic"}},
};

TEST_F(WindowTest, HandlerMayDeleteOrShutDownItsWindowOrItsParent) {
  for (const DrasticCase& c : kDrasticCases) {
    Log.clear();
    auto* parent = new LogWindow(nullptr, "parent", Log, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    auto* child = new DrasticWindow(parent, Log, c.Action);
    ASSERT_TRUE(parent->Create());
    // The handles are kept because either object may be deleted by the message below.
    const HWND parentHandle = parent->HWindow;
    const HWND childHandle = child->HWindow;

    ::SendMessage(childHandle, WM_COMMAND, 1, 0);
    Pump();
    EXPECT_EQ(Log, c.Expected) << "action " << c.Action;
    EXPECT_FALSE(::IsWindow(childHandle));
    // The handle is asked instead of the pointer, which may be stale: it finds the parent just in
    // the cases where the child removed itself alone.
    if (GetWindowPtr(parentHandle)) delete parent;
  }
}

// The same actions taken while its window is being destroyed with its parent's.
class DestroyingWindow : public DrasticWindow {
 public:
  using DrasticWindow::DrasticWindow;
  // Takes the place of the inherited handling of WM_DESTROY, so the action runs in the middle of
  // the parent's teardown.
  void EvDestroy() { CmAct(); }
  DECLARE_RESPONSE_TABLE(DestroyingWindow);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(DestroyingWindow, DrasticWindow)
  EV_WM_DESTROY,
END_RESPONSE_TABLE;
// clang-format on

// No message of the rest of the teardown reaches an object deleted on the way.
TEST_F(WindowTest, DestroyHandlerMayDeleteOrShutDownItsWindowOrItsParent) {
  for (const DrasticCase& c : kDrasticCases) {
    Log.clear();
    auto* parent = new LogWindow(nullptr, "parent", Log, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    new DestroyingWindow(parent, Log, c.Action);
    ASSERT_TRUE(parent->Create());
    const HWND parentHandle = parent->HWindow;

    ::DestroyWindow(parentHandle);
    Pump();
    EXPECT_EQ(Log, c.Expected) << "action " << c.Action;
    EXPECT_FALSE(::IsWindow(parentHandle));
    // The parent's handle is dead in all four cases and cannot tell whether the object remains.
    // Destroying a native window does not delete its object, so the parent is still there when the
    // action concerned the child alone.
    if (c.Action == DrasticWindow::DeleteSelf || c.Action == DrasticWindow::ShutDownSelf)
      delete parent;
  }
}

// Here the message comes from the queue and not from a direct call, so the deferred deletion has
// to happen within the message loop itself.
TEST_F(WindowTest, ShutDownWindowFromAQueuedMessageDeletesOnceTheMessageIsDone) {
  auto* parent = new LogWindow(nullptr, "parent", Log, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  auto* child = new DrasticWindow(parent, Log, DrasticWindow::ShutDownSelf);
  ASSERT_TRUE(parent->Create());
  ::PostMessage(child->HWindow, WM_COMMAND, 1, 0);
  Pump();
  EXPECT_EQ(Log, (Events{"still here, window gone", "delete drastic"}));
  EXPECT_TRUE(parent->GetChildren().empty());
  delete parent;
}

class VetoWindow : public LogWindow {
 public:
  VetoWindow(Events& log, bool agree)
      : LogWindow(nullptr, "veto", log, {0, 0, 50, 50}, WS_POPUP | WS_VISIBLE), Agree(agree) {}
  // Logs the question, so the tests can see that it was asked and that a refusal is followed by no
  // deletion.
  bool CanClose() override {
    Log.push_back("can close?");
    return Agree;
  }

 private:
  bool Agree;
};

TEST_F(WindowTest, CloseAsksCanCloseFirst) {
  for (const bool agree : {true, false}) {
    Log.clear();
    auto* window = new VetoWindow(Log, agree);
    ASSERT_TRUE(window->Create());
    const HWND hwnd = window->HWindow;
    // WM_CLOSE shuts the window down: destroyed and deleted.
    ::PostMessage(hwnd, WM_CLOSE, 0, 0);
    Pump();
    const Events expected = agree ? Events{"can close?", "delete veto"} : Events{"can close?"};
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(::IsWindow(hwnd), !agree);
    // When the window agreed, its object was deleted in Pump and must not be used again.
    if (agree) continue;
    // CloseWindow destroys the native window only; the caller deletes the object.
    window->CloseWindow();
    EXPECT_TRUE(::IsWindow(hwnd));
    delete window;
  }
  // The counterpart of the refusal above: when the window agrees, CloseWindow clears HWindow and
  // leaves the object for the test to delete.
  auto* window = new VetoWindow(Log, true);
  ASSERT_TRUE(window->Create());
  const HWND hwnd = window->HWindow;
  window->CloseWindow();
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(window->HWindow, 0u);
  delete window;
}

TEST_F(WindowTest, GetWindowPtrFindsOnlyLiveWindowsOfTheGivenApplication) {
  TApplication app("app");
  TApplication other("other");
  // No application is given, and the cases below expect this window to belong to app, not to
  // other.
  LogWindow top(nullptr, "top", Log, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  TWindow foreign(nullptr, "foreign", &other);
  foreign.Attr.Style = WS_POPUP | WS_VISIBLE;
  auto* child = new LogWindow(&top, "child", Log);
  auto* dead = new LogWindow(&top, "dead", Log);
  ASSERT_TRUE(top.Create());
  ASSERT_TRUE(foreign.Create());
  const HWND deadHandle = dead->HWindow;
  delete dead;

  struct Case {
    HWND Hwnd;
    const TApplication* App;
    const TWindow* Expected;
  };
  // A null application accepts a window of either one, while a given application must be the
  // window's own. A dead handle and handle 0 both give null.
  const Case cases[] = {
      {top.HWindow, nullptr, &top},
      {top.HWindow, &app, &top},
      {child->HWindow, &app, child},
      {top.HWindow, &other, nullptr},
      {foreign.HWindow, &other, &foreign},
      {foreign.HWindow, &app, nullptr},
      {foreign.HWindow, nullptr, &foreign},
      {deadHandle, nullptr, nullptr},
      {0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetWindowPtr(c.Hwnd, c.App), c.Expected)
        << "handle " << c.Hwnd << " app " << (c.App ? c.App->GetName() : "none");
  }
}

class ThrowingWindow : public TWindow {
 public:
  ThrowingWindow() : TWindow(nullptr, "throwing") { Attr.Style = WS_POPUP; }
  // Count starts at 0, so the first command fails the condition and throws out of the handler.
  void CmCheck() { PRECONDITION(Count > 0); }
  void CmCount() { ++Count; }
  int Count = 0;
  DECLARE_RESPONSE_TABLE(ThrowingWindow);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(ThrowingWindow, TWindow)
  EV_COMMAND(1, CmCheck),
  EV_COMMAND(2, CmCount),
END_RESPONSE_TABLE;
// clang-format on

TEST_F(WindowTest, ExceptionLeavesTheHandlerAndIsTracedWhileTheLoopGoesOn) {
  ThrowingWindow window;
  ASSERT_TRUE(window.Create());
  ::PostMessage(window.HWindow, WM_COMMAND, 1, 0);
  ::PostMessage(window.HWindow, WM_COMMAND, 2, 0);
  // Both commands are already queued. The first one throws, and a count of 1 shows that the second
  // was still delivered.
  Pump();
  EXPECT_EQ(window.Count, 1);
  const Events lines = Lines("exception");
  ASSERT_EQ(lines.size(), 1u);
  // The comparison stops before the line number, so the check still holds when code above the
  // condition moves.
  EXPECT_NE(lines[0].find("\"Precondition violated: Count > 0, file window_test, line "),
            std::string::npos)
      << lines[0];
}

// A window that fills what it is asked to paint with its own colour.
class PaintWindow : public TWindow {
 public:
  PaintWindow(TWindow* parent, TRect rect, TColor fill) : TWindow(parent), Fill(fill) {
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
  }
  void Paint(TDC& dc, bool, TRect& rect) override {
    // Recorded before the fill, so that a window with no colour of its own also tells which areas
    // it was asked to paint.
    Painted.push_back(rect);
    if (Fill != TColor::None) dc.FillRect(rect, TBrush(Fill));
  }
  std::vector<TRect> Painted;

 private:
  TColor Fill;
};

TEST_F(WindowTest, BackgroundIsErasedByItsColourUnlessTransparent) {
  PaintWindow top(nullptr, {0, 0, 120, 40}, TColor::LtBlue);
  top.Attr.Style = WS_POPUP | WS_VISIBLE;
  struct Case {
    TColor Background;
    TColor Seen;
  };
  const Case cases[] = {
      {TColor::Transparent, TColor::LtBlue},  // what lies beneath stays
      {TColor::None, TColor::White},          // the class background
      {TColor::LtRed, TColor::LtRed},
      {TColor(0, 128, 0), TColor(0, 128, 0)},
  };
  // Four children, each 30 wide, fill the parent's width of 120. They paint nothing themselves, so
  // what is seen is the erased background or the parent's blue.
  int x = 0;
  for (const Case& c : cases) {
    auto* child = new PaintWindow(&top, {x, 0, x + 30, 40}, TColor::None);
    child->SetBkgndColor(c.Background);
    x += 30;
  }
  ASSERT_TRUE(top.Create());
  Pump();
  for (int i = 0; i < 4; ++i) {
    // Samples the middle of each child, at 15, 45, 75 and 105.
    EXPECT_EQ(PixelAt(30 * i + 15, 20), Rgb(cases[i].Seen))
        << "background " << std::hex << COLORREF(cases[i].Background);
  }
}

TEST_F(WindowTest, PaintGetsTheUpdatedArea) {
  PaintWindow window(nullptr, {0, 0, 100, 100}, TColor::LtRed);
  window.Attr.Style = WS_POPUP | WS_VISIBLE;
  ASSERT_TRUE(window.Create());
  Pump();
  // Forgets the first painting of the whole window, so that just the invalidated rectangle is
  // compared.
  window.Painted.clear();
  window.InvalidateRect({10, 20, 30, 40}, false);
  Pump();
  EXPECT_EQ(window.Painted, std::vector<TRect>{TRect(10, 20, 30, 40)});
}

TEST_F(WindowTest, SetCursorGivesTheWindowAModuleCursorOrTheStandardArrow) {
  // The variable's address serves as an instance handle that no other object shares; its value is
  // not used.
  static const int instanceTag = 0;
  const HINSTANCE instance = &instanceTag;
  win::Cursor book;
  book.Name = "HOTWORD_CUR";
  book.Width = book.Height = 2;
  // Two by two pixels need four entries.
  book.Pixels.assign(4, win::Cursor::Black);
  win::RegisterCursor(instance, "HOTWORD_CUR", book);
  TModule module("cursors", instance);

  TWindow window(nullptr, "w");
  window.Attr.Style = WS_POPUP | WS_VISIBLE;
  // Set before the native window exists, it is given to it when it is made.
  EXPECT_TRUE(window.SetCursor(&module, "HOTWORD_CUR"));
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(::GetWindowCursor(window.HWindow), ::LoadCursor(instance, "HOTWORD_CUR"));
  // Rules out that the comparison above passed because both sides were null.
  EXPECT_NE(::GetWindowCursor(window.HWindow), nullptr);

  EXPECT_FALSE(window.SetCursor(&module, "NO_SUCH_CURSOR"));
  // A name that is not found leaves the earlier cursor in place.
  EXPECT_EQ(::GetWindowCursor(window.HWindow), ::LoadCursor(instance, "HOTWORD_CUR"));

  // With no module the name is looked up among the system's own cursors.
  EXPECT_TRUE(window.SetCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(::GetWindowCursor(window.HWindow), ::LoadCursor(nullptr, IDC_ARROW));
  // The registration belongs to this test's instance and would otherwise outlast the test.
  win::UnregisterCursors(instance);
}

TEST(Module, RegistryFindsTheFirstModuleOfAnInstanceWhileItLives) {
  static const int instanceTag = 0;
  const HINSTANCE instance = &instanceTag;
  {
    TModule module(nullptr, instance);
    TModule second("second", instance);
    // Two modules share the instance, and the one made first is found.
    EXPECT_EQ(TModule::Find(instance), &module);
    // A module made with a null name reads as having an empty one.
    EXPECT_EQ(module.GetName(), "");
  }
  // Both modules have left the scope, so neither may still be registered.
  EXPECT_EQ(TModule::Find(instance), nullptr);
}

TEST(Application, StartValuesAreWhatTheModuleSet) {
  static const int instanceTag = 0;
  TApplication::SetWinMainParams(&instanceTag, nullptr, "", SW_SHOWNORMAL);
  EXPECT_EQ(TApplication::GetStartInstance(), &instanceTag);
  // SW_SHOWNORMAL has the value 1.
  EXPECT_EQ(TApplication::GetStartCmdShow(), 1);
  {
    TApplication app("app");
    // The application is given just a name and takes its instance from the start values set above.
    EXPECT_EQ(app.GetInstance(), &instanceTag);
    EXPECT_EQ(TApplication::Current(), &app);
  }
  EXPECT_EQ(TApplication::Current(), nullptr);
  // The start values are shared by the whole program, so they are put back for the tests that
  // follow.
  TApplication::SetWinMainParams(nullptr, nullptr, "", SW_SHOWNORMAL);
}

}  // namespace
