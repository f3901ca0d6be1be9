// The host's main window: top-level, 800 x 600 at (0, 0), with a title strip and the buttons
// that drive the current article-media window (copy, print, zoom in and out, enlarge).
// It answers WMU_ENABLEBUTTON and traces `host MSG WPARAM LPARAM` for every private message
// that reaches it.
#pragma once

#include "platform/toolkit/window.h"

class THostWindow : public TWindow {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  THostWindow();
  ~THostWindow() override;

  // The article-media window that the buttons act on (the last one an article-media entry
  // point returned); its messages go nowhere once it is gone.
  void SetArticleMedia(HWND window);

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  const char* GetClassName() override { return "MxHostWindow"; }
  void SetupWindow() override;

 private:
  bool Command(int id);
  LRESULT ToArticleMedia(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void EnableButton(int id, bool enable);

  HWND ArticleMedia = 0;
};
