// TFindBar: the host's find field, in the title strip. Opened on an article text control, it
// finds what is typed in that control's article as one types (without regard to case), and
// tells how many places there are and which is shown; Enter and F3 go to the next place,
// Shift+Enter and Shift+F3 to the previous, Escape closes the field and the marks go. It is
// traced as `find "TEXT" N` (N places) when a find is made.
#pragma once

#include <string>

#include "platform/artctl/article_child_window.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class THostEdit;

class TFindBar : public TWindow {
 public:
  static constexpr int kEditId = 611;
  static constexpr int kWidth = 344;
  static constexpr int kHeight = 22;

  TFindBar(TWindow* parent, int x, int y);

  // Shows the field with `text` over the control's article, and gives it the keyboard unless
  // told not to; with `eachWord` each word of the text is found on its own (until the text is
  // changed).
  void Open(ZArticleChildWindow& target, const std::string& text = {}, bool eachWord = false,
            bool takeKeyboard = true);
  // The next place (1) or the previous one (0); nothing while the field is closed.
  void Next(int direction);
  // The field goes and the control's marks with it; the control's text takes the keyboard.
  void Close();
  bool IsOpen() const;

  const char* GetClassName() override { return "MxHostFindBar"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  void FindTyped();
  void ShowCount();

  TWindowRef<ZArticleChildWindow> Target;
  TWindowRef<THostEdit> Edit;
  bool EachWord = false;
  std::string Count;  // "2 of 5", "Not found" or nothing
};
