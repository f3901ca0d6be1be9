// TRelatedArticles: the list of an article's related articles that the host opens when the
// module asks for it, over the article-media window that asked. A click on a title, or Enter,
// shows that article (Show does the same for the one marked); Close or Escape closes the list.
// It keeps copies of the articles' bookmarks, read while the module's array was known to be
// alive, and the handle of the window that asked.
#pragma once

#include <functional>
#include <vector>

#include "list_box.h"
#include "platform/frame/bookmark.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class TRelatedArticles : public TWindow {
 public:
  using ShowAction = std::function<void(const ZBookmark& article, HWND asker)>;

  static constexpr int kListId = 620;
  static constexpr int kShowId = 1;
  static constexpr int kCloseId = 2;

  TRelatedArticles(TWindow* parent, std::vector<ZBookmark> articles, HWND asker, ShowAction show);

  const char* GetClassName() override { return "MxHostRelatedArticles"; }
  void SetupWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  void ShowArticle(int index);

  std::vector<ZBookmark> Articles;
  HWND Asker;
  ShowAction ShowChosen;
  TWindowRef<THostListBox> List;
};
