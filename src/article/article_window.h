// MxArticleWindow: the module's article text window. It shows one article, or one chunk of
// text, through the article text control, with a page-up button above the text and a page-down
// button below it; each page button shows only while there is a page to go to that way.
#pragma once

#include <string>

#include "entry/export.h"
#include "platform/artctl/article_child_window.h"
#include "platform/controls/lb_scroll_button.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class MX_EXPORT MxArticleWindow : public TWindow {
 public:
  // No native window yet. The geometry fields below keep their "use the default" values until
  // an owner or a derived class sets them, before the first CommonInit.
  MxArticleWindow(TWindow* parent, int x, int y, int w, int h, const char* pageUpBitmap,
                  const char* pageDownBitmap, int focusOnButtonClick);
  ~MxArticleWindow() override;

  // Builds the page buttons (hidden), the text container and the article text control, once.
  void CommonInit();
  void SetupWindow() override;
  // Each form shows other content; the buttons and the text control stay.
  void Init(const char* name);
  void Init(long number);
  void Init(ZArticleTextChunk& chunk);
  // Shows each page button while there is a page its way, hides it otherwise.
  void CheckButtons();

  bool PreProcessMsg(MSG& msg) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void EvShowWindow(bool show, uint status);
  void EvSetFocus(HWND lostFocus);
  void EvPageUp();
  void EvPageDown();
  void CmCopy();
  void CmPrint();

  // The window's own children, which the window tree owns. Each reads null once it has been
  // closed or deleted; the window goes on without it.
  TWindowRef<ZArticleChildWindow> ArticleChild;  // null until CommonInit has built the contents
  TWindowRef<MxLBScrollButton> PageUpButton;
  TPoint PageUpPos{-1, -1};  // (-1, -1): the default
  std::string PageUpBitmap;
  TWindowRef<MxLBScrollButton> PageDownButton;
  TPoint PageDownPos{-1, -1};  // (-1, -1): the default
  std::string PageDownBitmap;
  TRect TextRect{-1, -1, -1, -1};  // all -1: the default
  int FocusOnButtonClick;

 private:
  void AssignCursor();
  LRESULT WmuEnableButton(WPARAM, LPARAM);

  DECLARE_RESPONSE_TABLE(MxArticleWindow);
};
