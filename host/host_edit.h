// THostEdit: a one-line edit field of the host that tells its owner of each change of its text
// and first offers it the keys pressed in it (a key the owner takes goes no further; Enter and
// Escape type nothing). An empty field shows a grey hint.
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/edit.h"

class THostEdit : public TEdit {
 public:
  using KeyAction = std::function<bool(UINT vk)>;

  THostEdit(TWindow* parent, int id, int x, int y, int w, int h, std::string hint,
            std::function<void()> changed, KeyAction key);

  std::string Text() const;

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  std::string Hint;
  std::function<void()> Changed;
  KeyAction Key;
};
