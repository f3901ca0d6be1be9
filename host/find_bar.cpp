/*
 * Hands the typed text to the article window it was opened on and shows how many places that
 * window reports. Opening and typing go through FindTyped, stepping goes straight to the target,
 * and both then read the numbers afresh in ShowCount. The target and the edit field are tested
 * before use, since either reference may be empty.
 */
#include "find_bar.h"

#include "host_edit.h"
#include "list_box.h"
#include "platform/gdi/dc.h"
#include "platform/win/trace_lines.h"

namespace {

constexpr TColor kBackground(0, 0, 128);  // the title strip's
constexpr int kLabelWidth = 40;
constexpr int kEditWidth = 200;
constexpr int kCountLeft = kLabelWidth + kEditWidth + 8;

bool Shifted() { return ::GetKeyState(VK_SHIFT) < 0; }

}  // namespace

TFindBar::TFindBar(TWindow* parent, int x, int y) : TWindow(parent, nullptr) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = kWidth;
  Attr.H = kHeight;
  // The bar starts hidden, and IsOpen reads that visibility instead of a flag of its own.
  Attr.Style &= ~WS_VISIBLE;
  SetBkgndColor(kBackground);
  Edit = new THostEdit(
      this, kEditId, kLabelWidth, 0, kEditWidth, kHeight, "find in the article",
      [this] {
        // Typing ends the word-by-word find that Open may have asked for.
        EachWord = false;
        FindTyped();
      },
      [this](UINT vk) {
        switch (vk) {
          case VK_RETURN:
            Next(Shifted() ? 0 : 1);
            return true;
          case VK_ESCAPE:
            Close();
            return true;
          default:
            return false;
        }
      });
}

bool TFindBar::IsOpen() const { return HWindow && ::IsWindowVisible(HWindow); }

void TFindBar::Open(ZArticleChildWindow& target, const std::string& text, bool eachWord,
                    bool takeKeyboard) {
  // Moving to another window first ends the find in the old one, or its marks would stay there.
  if (Target && Target.Get() != &target) Target->EndFind();
  Target = &target;
  EachWord = eachWord;
  ShowWindow(SW_SHOW);
  if (!Edit) return;
  Edit->SetText(text.c_str());
  // With all the text selected, the first key typed replaces it.
  Edit->SetSelection(0, -1);
  if (takeKeyboard) Edit->SetFocus();
  FindTyped();
}

void TFindBar::FindTyped() {
  const std::string text = Edit ? Edit->Text() : std::string();
  const int found = Target ? Target->FindText(text.c_str(), EachWord) : 0;
  trace::FindField(text, found);
  ShowCount();
}

void TFindBar::Next(int direction) {
  if (!IsOpen() || !Target) return;
  Target->FindNext(direction);
  ShowCount();
}

void TFindBar::Close() {
  if (!IsOpen()) return;
  ShowWindow(SW_HIDE);
  // The bar hides even when its target is gone; then no marks are left to clear.
  if (!Target) return;
  Target->EndFind();
  if (const HWND text = Target->GetTextWindow()) ::SetFocus(text);
}

void TFindBar::ShowCount() {
  const int found = Target ? Target->FindCount() : 0;
  const bool typed = Edit && Edit->GetTextLen() > 0;
  // FindIndex counts from 0, so index 1 with 5 places reads "2 of 5".
  Count = found > 0 ? std::to_string(Target->FindIndex() + 1) + " of " + std::to_string(found)
          : typed   ? "Not found"
                    : "";
  Invalidate();
}

void TFindBar::Paint(TDC& dc, bool, TRect&) {
  DrawPanelLabel(dc, "Find", TRect(4, 0, kLabelWidth, kHeight), TColor::White);
  DrawPanelLabel(dc, Count.c_str(), TRect(kCountLeft, 0, kWidth, kHeight), TColor::White);
}
