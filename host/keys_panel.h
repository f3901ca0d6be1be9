// TKeysPanel: the panel that F1 opens over the host window, listing every key of the reader's
// window with what it does, one key a line; Close, Escape or F1 again closes it.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/window.h"

class TKeysPanel : public TWindow {
 public:
  struct Line {
    std::string Keys;
    std::string Does;
  };
  static constexpr int kCloseId = 2;

  TKeysPanel(TWindow* parent, std::vector<Line> lines);

  const char* GetClassName() override { return "MxHostKeys"; }
  void SetupWindow() override;
  bool PreProcessMsg(MSG& msg) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  std::vector<Line> Lines;
};
