// ZArticleTextView: the view in which an article child window shows its text, one page at a
// time. It lays the text out for its own size, draws the page (with the position bar and media
// icon lines when the options ask for them), and turns the paging keys (up and page up, down
// and page down), the wheel and, with "singleclick", clicks into page requests for its owner (a
// click pages when it is released, in the direction of the half of the view it was pressed in).
// The reader selects characters: a drag marks them, Shift and a click move the selection's end,
// a double click selects a word (and takes back the page that its first click turned); the
// selection is drawn as the platform draws one (white on the selection colour), its owner is
// told of it, and a click on the text drops it. Places found
// in the text are marked with a highlight under their letters, the current one more strongly.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "../gdi/font.h"
#include "../toolkit/window.h"
#include "article_options.h"
#include "text_find.h"
#include "text_layout.h"
#include "text_selection.h"

namespace artctl {

class ZArticleTextView : public TWindow {
 public:
  // Called with 0 (up) or 1 (down) when the user asks for another page.
  using PageRequest = std::function<void(int direction)>;
  // Called when the reader has selected characters (the drag ended, a word was chosen).
  using SelectionMade = std::function<void(const TextSelection& selection)>;

  ZArticleTextView(TWindow* parent, int x, int y, int w, int h, PageRequest onPage,
                   SelectionMade onSelect = {});

  // Shows `blocks` from their first page.
  void SetBlocks(std::vector<TextBlock> blocks);
  void SetOptions(const ArticleOptions& options);

  // Moves one page up (0) or down (1); false when there is no page that way.
  bool Page(int direction);
  bool IsAtTop() const;
  bool IsAtBottom() const;
  // The page shown, 0 the first.
  int PageShown() const { return Shown; }
  // Shows the page that holds the position.
  void ShowPosition(const TextPosition& position);
  int PageCount() const;
  std::string PageText() const;
  // The font the text is drawn in.
  const TFont& TextFont() const { return Font; }
  // The places to mark; the page of `current` (an index into them) is shown, and it is marked
  // more strongly. No places: no marks.
  void SetMatches(std::vector<TextMatch> matches, int current);

  // The characters selected (none with an empty selection, as after each SetBlocks), and their
  // text (paragraphs one a line).
  const TextSelection& Selection() const { return Selected; }
  std::string SelectedText() const;

  // The colours of the marks under the places found, and under the current one.
  static constexpr TColor kMatchColor{255, 236, 130};
  static constexpr TColor kCurrentMatchColor{255, 160, 50};

  const char* GetClassName() override { return "ZArticleTextView"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void EvKeyDown(uint key, uint repeatCount, uint flags);
  void EvLButtonDown(uint modKeys, TPoint& point);
  void EvMouseMove(uint modKeys, TPoint& point);
  void EvLButtonUp(uint modKeys, TPoint& point);
  void EvLButtonDblClk(uint modKeys, TPoint& point);
  void EvSize(uint sizeType, TSize& size);
  // Each notch of the wheel asks for a page: up when turned away from the reader.
  LRESULT EvMouseWheel(WPARAM wParam, LPARAM);

  // How far the pointer may move while pressed and still click.
  static constexpr int kDragSlop = 3;
  // Margins around the text and the width the position bar takes.
  static constexpr int kMargin = 4;
  static constexpr int kBarWidth = 6;

 private:
  const TextLayout& Layout() const;
  void Relayout(const TextPosition& keep);
  void DrawIconLine(TDC& dc, const LaidOutLine& line, int x, int y) const;
  void DrawPositionBar(TDC& dc) const;
  void DrawMatches(TDC& dc, const LaidOutLine& line, int x, int y) const;
  void DrawSelection(TDC& dc, const LaidOutLine& line, int x, int y) const;
  // The place in the text nearest the point of the page shown.
  TextPosition PositionAt(TPoint point) const;
  void Select(const TextSelection& selection);
  int TextWidth() const;

  PageRequest OnPage;
  SelectionMade OnSelect;
  std::shared_ptr<const std::vector<TextBlock>> Blocks =
      std::make_shared<const std::vector<TextBlock>>();
  ArticleOptions Options;
  TFont Font;
  // Made when first needed, for the current size and options, and laid out as far as asked.
  mutable std::unique_ptr<TextLayout> Laid;
  int Shown = 0;
  std::vector<TextMatch> Matches;  // in the order of the text
  int CurrentMatch = -1;
  int WheelTurn = 0;  // of the wheel, less than a notch, not yet paged
  TextSelection Selected;
  // The left button pressed in the text: where, and what it has done since.
  bool Dragging = false;  // held since it went down in the text
  bool Moved = false;     // it has moved the selection: no click
  bool DoubleClicked = false;
  TPoint PressPoint;
  TextPosition PressedAt;
  int Paged = -1;        // the direction the last click paged in, -1 none
  int PagedBefore = -1;  // ... the click before this press

  DECLARE_RESPONSE_TABLE(ZArticleTextView);
};

}  // namespace artctl
