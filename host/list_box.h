// THostListBox: the host's list of lines (articles, bookmarks, related articles). A click on a
// line marks it and chooses it; Up, Down, Page Up, Page Down, Home and End move the mark,
// Enter chooses the marked line, Delete and Escape tell the owner. When the lines do not fit,
// a strip on the right scrolls them: its arrows by a line, the rest of it by a page, the wheel by
// three lines a notch. A line too
// long for the list ends after its last word that fits, with an ellipsis.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/toolkit/control_look.h"
#include "platform/toolkit/window.h"

// The bold font of the labels above the host's lists.
const TFont& PanelLabelFont();
// Draws such a label, in black unless told otherwise, at the left of `rect` and centred in its
// height.
void DrawPanelLabel(TDC& dc, const char* label, const TRect& rect,
                    TColor color = toolkit::kFrameColor);
// The look of the panels that the host opens over its window (the related articles, the keys):
// a raised edge round `all` and a title strip `titleHeight` high with the title at `margin`.
void DrawTitledPanel(TDC& dc, const TRect& all, const char* title, int titleHeight, int margin);

// The line as it fits in `width` in the font selected into `dc`: whole, or cut after the last
// word that fits, its trailing punctuation dropped, with an ellipsis (a first word too long for
// the line is cut between characters).
std::string FittedLine(const TDC& dc, const std::string& line, int width);

class THostListBox : public TWindow {
 public:
  using LineAction = std::function<void(int line)>;
  static constexpr int kLineHeight = 18;
  static constexpr int kStripWidth = 14;
  static constexpr int kWheelLines = 3;  // scrolled by a notch of the wheel

  THostListBox(TWindow* parent, int id, int x, int y, int w, int h, const char* emptyText);

  // The text of a line, asked for when the line is drawn: a list of many lines (a large work's
  // titles) makes none of them before it is shown.
  using LineText = std::function<std::string(std::size_t line)>;

  // New lines; the mark goes to `marked` (-1: none) and the first lines are shown.
  void SetLines(std::vector<std::string> lines, int marked = -1);
  // `count` lines, each the text that `text` gives for it.
  void SetLines(std::size_t count, LineText text, int marked = -1);
  std::size_t LineCount() const { return Count; }
  std::string Line(std::size_t line) const { return Text(line); }
  // Every line's text.
  std::vector<std::string> Lines() const;
  // What an empty list shows.
  void SetEmptyText(std::string text) { EmptyText = std::move(text); }
  int Marked() const { return Mark; }
  void SetMarked(int line);
  // Moves the mark by `step` lines, staying within the lines.
  void MoveMark(int step);

  LineAction OnChoose;  // a line clicked, or Enter on the marked line
  LineAction OnDelete;  // Delete on the marked line
  std::function<void()> OnEscape;

  const char* GetClassName() override { return "MxHostList"; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  int VisibleLines() const;
  bool Scrolls() const { return static_cast<int>(Count) > VisibleLines(); }
  void ScrollTo(int top);
  void Click(TPoint point);
  void ClickStrip(int y);
  void Wheel(int delta);
  bool Key(UINT vk);
  void Choose(int line, const LineAction& action) const;
  void DrawStrip(TDC& dc, const TRect& strip) const;

  std::size_t Count = 0;
  LineText Text;
  std::string EmptyText;
  int Mark = -1;
  int Top = 0;  // the first line shown
  int WheelTurn = 0;
};
