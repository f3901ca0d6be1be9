// TEdit: a single-line edit control. It takes the focus on a click and shows a caret there;
// typed characters replace the selection (or go in at the caret) up to the text limit;
// Backspace, Delete, Left, Right, Home and End edit and move as usual. The selection shows
// while the control has the focus, and always with ES_NOHIDESEL; WS_BORDER draws a border.
// The text is held as characters (code points), which the caret, the selection and the text
// limit count; it is given and taken in UTF-8.
//
// A derived control filters typing with its own EV_WM_CHAR entry and hands the characters
// it accepts to TEdit::EvChar.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "../gdi/font.h"
#include "window.h"

class TEdit : public TWindow {
 public:
  // textLimit: the most characters that typing may make the text hold (0: no limit).
  // multiline sets ES_MULTILINE; the control still edits one line.
  TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLimit = 0,
        bool multiline = false, TModule* module = nullptr);

  // Copies as much of the text as fits in max - 1 bytes without cutting a character, and a
  // terminating zero; returns the number of bytes copied.
  int GetText(char* buffer, int max) const;
  // The size of the text in bytes, as GetText needs it (without the terminating zero).
  int GetTextLen() const;
  void SetText(const char* text);
  // Selects [start, end); start -1 selects nothing, end -1 means the end of the text. The
  // caret goes to end.
  void SetSelection(int start, int end);
  void GetSelection(int& start, int& end) const;
  void LimitText(uint limit) { TextLimit = limit; }

  const char* GetClassName() override { return "Edit"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // The normal handling of a typed character.
  void EvChar(uint key, uint repeatCount, uint flags);
  void EvKeyDown(uint key, uint repeatCount, uint flags);
  void EvLButtonDown(uint modKeys, TPoint& point);
  void EvSetFocus(HWND lostFocus);
  void EvKillFocus(HWND gainFocus);

 private:
  LRESULT EvSetText(WPARAM, LPARAM text);
  LRESULT EvGetText(WPARAM max, LPARAM buffer);
  LRESULT EvGetTextLength(WPARAM, LPARAM);
  LRESULT EmSetSel(WPARAM start, LPARAM end);
  LRESULT EmGetSel(WPARAM startOut, LPARAM endOut);
  LRESULT EmLimitText(WPARAM limit, LPARAM);
  LRESULT EvSetFont(WPARAM font, LPARAM redraw);
  LRESULT EvGetFont(WPARAM, LPARAM);

  int Length() const { return static_cast<int>(Text.size()); }  // in characters
  int SelStart() const { return std::min(Anchor, Caret); }
  int SelEnd() const { return std::max(Anchor, Caret); }
  // Characters [from, to) of the text in UTF-8.
  std::string Utf8(int from, int to) const;
  void ReplaceSelection(std::u32string_view with);
  void MoveCaret(int to);
  // The font the text is drawn with: the one given by WM_SETFONT while it lives.
  void SelectFont(TDC& dc) const;
  int CaretFromX(int x);
  TRect TextArea() const;

  std::u32string Text;
  uint TextLimit;
  int Anchor = 0;  // the selection runs from Anchor to Caret
  int Caret = 0;
  int ScrollX = 0;  // how far the text is shifted left to keep the caret in view
  HFONT Font = 0;

  DECLARE_RESPONSE_TABLE(TEdit);
};
