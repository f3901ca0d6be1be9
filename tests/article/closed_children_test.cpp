// Windows closed or deleted under the windows that use them: the picture-fact window and the
// article window go on without them, and nothing reaches a window object that is gone.
#include "article/picture_fact.h"
#include "article_window_fixture.h"
#include "platform/frame/messages.h"

namespace {

using Lines_ = std::vector<std::string>;

// What goes: a window of the article window's own making, or the picture-fact window's.
enum class Part { PageUp, PageDown, TextView, TextControl, TextContainer, CaptionWindow };
const char* Name(Part part) {
  static const char* const names[] = {"page-up button", "page-down button", "text view",
                                      "text control",   "text container",   "caption window"};
  return names[static_cast<int>(part)];
}

// How it goes: closed as a user or a script closes it, or deleted as an owner deletes a window
// it replaces.
enum class Ending { Closed, Deleted };
const char* Name(Ending ending) { return ending == Ending::Closed ? "closed" : "deleted"; }

void End(HWND hwnd, Ending ending) {
  if (ending == Ending::Closed) {
    SendMessage(hwnd, WM_CLOSE, 0, 0);
  } else {
    delete GetWindowPtr(hwnd);
  }
  win::PumpMessages();
}

class ClosedChildren : public ArticleWindowTest {
 protected:
  // The window of a part, inside `window` (an article window, or a window holding one).
  static HWND Find(HWND window, Part part) {
    const HWND control = FindByClass(window, "ZArticleChildWindow");
    const HWND container = GetParent(control);
    const HWND articleWindow = GetParent(container);
    switch (part) {
      case Part::PageUp:
        return ChildById(articleWindow, kPageUpId);
      case Part::PageDown:
        return ChildById(articleWindow, kPageDownId);
      case Part::TextView:
        return FindByClass(window, "ZArticleTextView");
      case Part::TextControl:
        return control;
      case Part::TextContainer:
        return container;
      case Part::CaptionWindow:
        return articleWindow;
    }
    return 0;
  }
  std::vector<std::string> Unexpected() const { return Lines({"exception"}); }
};

// The picture-fact window with one of its parts gone, then the input a user gives.
enum class Input { ClickText, PageKey, ClickPageDownsPlace, Repaint, Focus };
const char* Name(Input input) {
  static const char* const names[] = {"click on the text", "page-down key",
                                      "click where the page-down button was", "repaint", "focus"};
  return names[static_cast<int>(input)];
}

TEST_F(ClosedChildren, PictureFactWindowGoesOnWithoutAnyOfItsParts) {
  const Part parts[] = {Part::PageUp,      Part::PageDown,      Part::TextView,
                        Part::TextControl, Part::TextContainer, Part::CaptionWindow};
  const Input inputs[] = {Input::ClickText, Input::PageKey, Input::ClickPageDownsPlace,
                          Input::Repaint, Input::Focus};
  for (const Part part : parts) {
    for (const Ending ending : {Ending::Closed, Ending::Deleted}) {
      for (const Input input : inputs) {
        SCOPED_TRACE(std::string(Name(part)) + " " + Name(ending) + ", then " + Name(input));
        const HWND window = picturefact(*Host, "cmd=<id=volcano-pic> rect=<6 284>");
        ASSERT_NE(window, 0u);
        Pump();
        const HWND gone = Find(window, part);
        ASSERT_NE(gone, 0u);
        const TPoint text = Centre(Find(window, Part::TextView));
        const TPoint pageDown = Centre(Find(window, Part::PageDown));
        SetFocus(window);
        Pump();

        End(gone, ending);
        ASSERT_FALSE(IsWindow(gone));
        switch (input) {
          case Input::ClickText:
            Click(text);
            break;
          case Input::PageKey:
            Key(VK_NEXT);
            break;
          case Input::ClickPageDownsPlace:
            Click(pageDown);
            break;
          case Input::Repaint:
            InvalidateRect(window, nullptr, true);
            Pump();
            break;
          case Input::Focus:
            SetFocus(*Host);
            SetFocus(window);
            Pump();
            break;
        }
        SetFocus(window);
        Pump();
        Key(VK_ESCAPE, 27);
        EXPECT_FALSE(IsWindow(window)) << "Escape still closes the window";
        EXPECT_EQ(Unexpected(), Lines_{});
      }
    }
  }
}

// The article window with one of its parts gone: what a user's paging, copying, printing and a
// new article still do. The long article starts with only its page-down button shown.
enum class Action { ClickPageDown, PageKey, Copy, Print, LoadAnother };
const char* Name(Action action) {
  static const char* const names[] = {"click on page-down", "page-down key", "copy", "print",
                                      "another article"};
  return names[static_cast<int>(action)];
}

struct Afterwards {
  Part Gone;
  Action Then;
  std::vector<std::string> Events;  // the text control's trace after "article H "
  bool PageUpShown;
  bool PageDownShown;
};

TEST_F(ClosedChildren, ArticleWindowGoesOnWithoutAnyOfItsParts) {
  const std::string load = std::string("load name=\"") + kShortArticle + "\"";
  const Afterwards cases[] = {
      // A page button that is gone is not shown; the other one and the keys still page.
      {Part::PageDown, Action::PageKey, {"page 1"}, true, false},
      {Part::PageUp, Action::ClickPageDown, {"page 1"}, false, true},
      {Part::PageUp, Action::PageKey, {"page 1"}, false, true},
      // Without its view the control has nothing to page, so the next button check hides
      // both buttons; it still copies, prints and loads the article it holds.
      {Part::TextView, Action::ClickPageDown, {"page 1"}, false, false},
      {Part::TextView, Action::Copy, {"copy"}, false, true},
      {Part::TextView, Action::Print, {"print"}, false, true},
      {Part::TextView, Action::LoadAnother, {load}, false, true},
      // Without its text control the window loads, pages, copies and prints nothing, and
      // does not build itself again; its buttons stay as they were.
      {Part::TextControl, Action::ClickPageDown, {}, false, true},
      {Part::TextControl, Action::PageKey, {}, false, true},
      {Part::TextControl, Action::Copy, {}, false, true},
      {Part::TextControl, Action::Print, {}, false, true},
      {Part::TextControl, Action::LoadAnother, {}, false, true},
      {Part::TextContainer, Action::ClickPageDown, {}, false, true},
      {Part::TextContainer, Action::LoadAnother, {}, false, true},
  };
  for (const Afterwards& c : cases) {
    for (const Ending ending : {Ending::Closed, Ending::Deleted}) {
      SCOPED_TRACE(std::string(Name(c.Gone)) + " " + Name(ending) + ", then " + Name(c.Then));
      MakeWindow(kLongArticle);
      const HWND control = Control();
      const HWND up = PageUp();
      const HWND down = PageDown();
      const TPoint downAt = Centre(down);
      Window->SetFocus();
      Pump();
      Trace.clear();
      End(Find(*Window, c.Gone), ending);
      const std::vector<HWND> left = Descendants(*Window);

      switch (c.Then) {
        case Action::ClickPageDown:
          Click(downAt);
          break;
        case Action::PageKey:
          Key(VK_NEXT);
          break;
        case Action::Copy:
          SendMessage(*Window, WM_COMMAND, CM_COPY, 0);
          break;
        case Action::Print:
          SendMessage(*Window, WM_COMMAND, CM_PRINT, 0);
          break;
        case Action::LoadAnother:
          Window->Init(kShortArticle);
          Pump();
          break;
      }
      std::vector<std::string> events;
      for (const std::string& line : Lines({"article " + Str(control) + " "}))
        events.push_back(line.substr(("article " + Str(control) + " ").size()));
      EXPECT_EQ(events, c.Events);
      EXPECT_EQ(Shown(up), c.PageUpShown);
      EXPECT_EQ(Shown(down), c.PageDownShown);
      EXPECT_EQ(Descendants(*Window), left) << "nothing is made again";
      EXPECT_EQ(Unexpected(), Lines_{});
      delete Window;
      Pump();
    }
  }
}

}  // namespace
