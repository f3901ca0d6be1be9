// The host's main window: top-level, 800 x 600 at (0, 0), with a title strip and the buttons
// that drive the current article-media window (copy, print, zoom in and out, enlarge or normal
// size, make a bookmark and go to it). It answers WMU_ENABLEBUTTON for its buttons 500 to 504
// and traces `host MSG WPARAM LPARAM` for every private message that reaches it.
#pragma once

#include <memory>

#include "platform/toolkit/window.h"

class ZBookmark;

class THostWindow : public TWindow {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  THostWindow();
  ~THostWindow() override;

  // The article-media window that the buttons act on (the last one an article-media entry
  // point returned); nothing goes to it once it is gone.
  void SetArticleMedia(HWND window);

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  const char* GetClassName() override { return "MxHostWindow"; }

 private:
  struct Button;
  static const Button Buttons[];
  static const Button* FindButton(WPARAM id);

  void Send(const Button& button);
  void ToggleSize(const Button& button);
  void CreateBookmark(const Button& button);
  void GoToBookmark(const Button& button);

  LRESULT ToArticleMedia(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void EnableButton(int id, bool enable);
  void SetButtonText(int id, const char* text);

  HWND ArticleMedia = 0;
  std::unique_ptr<ZBookmark> Bookmark;  // made by the article-media window, kept by the host
};
