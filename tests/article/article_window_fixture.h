// Article windows under the test host, and what a user sees of them: the page buttons (by their
// command ids), the text container, the article text control and its text view.
#pragma once

#include <functional>

#include "article/article_window.h"
#include "article_fixture.h"

class ArticleWindowTest : public ArticleTest {
 protected:
  static constexpr int kPageUpId = 400;
  static constexpr int kPageDownId = 401;
  // A several-page and a one-page article of the sample work.
  static constexpr const char* kLongArticle = "name=Volcanoes";
  static constexpr const char* kShortArticle = "tag=ALMA seqnum=3";

  // A window of the main article's size at (10, 40) of the host, not yet created.
  MxArticleWindow* NewWindow(int focusOnButtonClick = 1, int w = 248, int h = 292) {
    Window = new MxArticleWindow(Host, 10, 40, w, h, "00i07.bmp", "00i08.bmp", focusOnButtonClick);
    return Window;
  }
  MxArticleWindow* MakeWindow(const char* article, int focusOnButtonClick = 1) {
    NewWindow(focusOnButtonClick);
    EXPECT_TRUE(Window->Create());
    Window->Init(article);
    Pump();
    return Window;
  }

  HWND PageUp() const { return ChildById(*Window, kPageUpId); }
  HWND PageDown() const { return ChildById(*Window, kPageDownId); }
  HWND Control() const { return FindByClass(*Window, "ZArticleChildWindow"); }
  HWND Container() const { return GetParent(Control()); }
  HWND TextView() const { return FindByClass(*Window, "ZArticleTextView"); }
  static bool Shown(HWND button) { return IsWindowVisible(button); }
  std::string PageLine(int direction) const {
    return "article " + Str(Control()) + " page " + std::to_string(direction);
  }
  // Clicks a button for as long as it shows, and returns how many clicks that took.
  int ClickWhileShown(const std::function<HWND()>& button) {
    int clicks = 0;
    while (Shown(button()) && clicks < 50) {
      Click(Centre(button()));
      ++clicks;
    }
    return clicks;
  }

  MxArticleWindow* Window = nullptr;  // a child of the host, deleted with it
};
