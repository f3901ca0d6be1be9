/*
 * Lists article titles in a titled panel and hands the chosen one to a callback. The constructor
 * lays out the list and two buttons; a chosen line and the Show button both end in ShowArticle,
 * which closes the panel before it calls back. A line's number in the list is its index in
 * Articles, so the two must keep the same order.
 */
#include "related_articles.h"

#include "platform/gdi/dc.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/control_look.h"

namespace {

// Over the article text of the article-media window (which stands at (28, 36)).
constexpr TRect kPlace{44, 92, 44 + 300, 92 + 236};
constexpr int kTitleHeight = 24;
constexpr int kMargin = 10;
constexpr int kButtonW = 88;
constexpr int kButtonH = 26;
constexpr const char* kTitle = "Related articles";

}  // namespace

TRelatedArticles::TRelatedArticles(TWindow* parent, std::vector<ZBookmark> articles, HWND asker,
                                   ShowAction show)
    : TWindow(parent, kTitle),
      Articles(std::move(articles)),
      Asker(asker),
      ShowChosen(std::move(show)) {
  Attr.X = kPlace.left;
  Attr.Y = kPlace.top;
  Attr.W = kPlace.Width();
  Attr.H = kPlace.Height();
  Attr.Style |= WS_CLIPCHILDREN;
  SetBkgndColor(toolkit::kFaceColor);
  const int buttonsTop = Attr.H - kMargin - kButtonH;
  // With the panel 300 by 236, the buttons start at 200, so the list runs from 34 to 190 and keeps
  // a margin of 10 above them.
  List = new THostListBox(this, kListId, kMargin, kTitleHeight + kMargin, Attr.W - 2 * kMargin,
                          buttonsTop - kMargin - kTitleHeight - kMargin, "No related articles");
  std::vector<std::string> titles;
  for (const ZBookmark& article : Articles) titles.push_back(article.Title);
  List->SetLines(std::move(titles), Articles.empty() ? -1 : 0);
  List->OnChoose = [this](int line) { ShowArticle(line); };
  List->OnEscape = [this] { ShutDownWindow(); };
  // Show starts at 300 - 2 * 98 = 104 and ends at 192, one margin short of Close at 202.
  new TButton(this, kShowId, "Show", Attr.W - 2 * (kMargin + kButtonW), buttonsTop, kButtonW,
              kButtonH, true);
  new TButton(this, kCloseId, "Close", Attr.W - kMargin - kButtonW, buttonsTop, kButtonW, kButtonH);
}

void TRelatedArticles::SetupWindow() {
  TWindow::SetupWindow();
  BringWindowToTop();
  if (List) List->SetFocus();
}

LRESULT TRelatedArticles::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && LOWORD(wParam) == kShowId) {
    if (List) ShowArticle(List->Marked());
    return 0;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == kCloseId) {
    ShutDownWindow();
    return 0;
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

void TRelatedArticles::ShowArticle(int index) {
  // A number with no article behind it, such as the -1 given to an empty list, does nothing.
  if (index < 0 || index >= static_cast<int>(Articles.size())) return;
  // The list goes first: what the article-media window shows next is not to be covered.
  const ZBookmark chosen = Articles[static_cast<std::size_t>(index)];
  // Only locals are used once the window is shut down, so the callback does not depend on this
  // object still being there.
  const HWND asker = Asker;
  const ShowAction show = ShowChosen;
  ShutDownWindow();
  show(chosen, asker);
}

void TRelatedArticles::Paint(TDC& dc, bool, TRect&) {
  DrawTitledPanel(dc, GetClientRect(), kTitle, kTitleHeight, kMargin);
}
