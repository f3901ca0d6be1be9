/*
 * Shows one page of an article's text and turns mouse and key input into selections and page
 * requests. Layout() builds the layout on first use and keeps it until Relayout drops it;
 * painting, paging and hit testing read the page Shown from it, so a change of text, font, options
 * or size must end in Relayout. Keys, wheel and clicks ask for a page through OnPage instead of
 * turning it themselves. A press runs from EvLButtonDown over EvMouseMove to EvLButtonUp, where
 * Moved and DoubleClicked tell a selection from a click.
 */
#include "text_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "../base/utf8.h"
#include "../gdi/dc.h"
#include "../settings/sys_color.h"
#include "../toolkit/control_look.h"
#include "../toolkit/window_dc.h"

namespace artctl {
namespace {

constexpr int kTextHeight = -13;  // pixels of the application's text font

struct IconLook {
  const char* Code;
  TColor Color;
};
// The tag colour of a media icon by the item's type code; other codes are grey.
constexpr IconLook kIconLooks[] = {
    {"PIC", TColor(46, 125, 50)},   {"FLAG", TColor(46, 125, 50)},  {"VID", TColor(183, 28, 28)},
    {"ANIM", TColor(183, 28, 28)},  {"SLDS", TColor(183, 28, 28)},  {"AUD", TColor(21, 101, 192)},
    {"MIDI", TColor(21, 101, 192)}, {"BITE", TColor(21, 101, 192)}, {"ATLS", TColor(141, 91, 36)},
    {"EVNT", TColor(106, 27, 154)}, {"FACT", TColor(0, 121, 107)},  {"ART", TColor(0, 121, 107)},
};

TColor IconColor(const std::string& code) {
  for (const IconLook& look : kIconLooks) {
    if (code == look.Code) return look.Color;
  }
  return TColor::Gray;
}

int FontHeight(bool scaled) {
  if (!scaled) return kTextHeight;
  TScreenDC screen;
  // At 96 dots an inch the height stays -13; at 144 it is -1872 / 96, cut to -19. Multiplying
  // first keeps the fraction until the end.
  return kTextHeight * screen.GetDeviceCaps(LOGPIXELSY) / 96;
}

struct PagingKey {
  uint Key;
  int Direction;
};
// Direction 0 is back and 1 is forward. The arrow keys turn whole pages too, as the view has no
// smaller step.
constexpr PagingKey kPagingKeys[] = {{VK_UP, 0}, {VK_PRIOR, 0}, {VK_DOWN, 1}, {VK_NEXT, 1}};

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZArticleTextView, TWindow)
  EV_WM_KEYDOWN,
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_LBUTTONDBLCLK,
  EV_WM_SIZE,
  EV_MESSAGE(WM_MOUSEWHEEL, EvMouseWheel),
END_RESPONSE_TABLE;
// clang-format on

ZArticleTextView::ZArticleTextView(TWindow* parent, int x, int y, int w, int h, PageRequest onPage,
                                   SelectionMade onSelect)
    : TWindow(parent),
      OnPage(std::move(onPage)),
      OnSelect(std::move(onSelect)),
      Font("MS Sans Serif", kTextHeight) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style |= WS_TABSTOP;
  SetBkgndColor(GetAppSysColor(5));
}

void ZArticleTextView::SetBlocks(std::vector<TextBlock> blocks) {
  // The blocks are replaced, not changed in place, because the old layout shares them until
  // Relayout drops it. The selection goes as well, since its positions refer to the old text.
  Blocks = std::make_shared<const std::vector<TextBlock>>(std::move(blocks));
  Selected = {};
  Relayout({});
}

std::string ZArticleTextView::SelectedText() const {
  return artctl::SelectedText(*Blocks, Selected);
}

void ZArticleTextView::SetOptions(const ArticleOptions& options) {
  // Read from the layout before the options change, so that the text at the top of the page is
  // still on the page shown afterwards, whatever that page's number becomes.
  const TextPosition keep = Layout().PageStart(Shown);
  const bool fontChanged = options.ScaleFonts != Options.ScaleFonts;
  Options = options;
  if (fontChanged) Font = TFont("MS Sans Serif", FontHeight(Options.ScaleFonts));
  Relayout(keep);
}

bool ZArticleTextView::Page(int direction) {
  const int next = direction == 0 ? Shown - 1 : Shown + 1;
  // HasPage lays out only as far as the next page needs, so paging does not force the whole text
  // to be laid out.
  if (next < 0 || !Layout().HasPage(next)) return false;
  Shown = next;
  Invalidate();
  return true;
}

bool ZArticleTextView::IsAtTop() const { return Shown == 0; }

bool ZArticleTextView::IsAtBottom() const { return !Layout().HasPage(Shown + 1); }

void ZArticleTextView::ShowPosition(const TextPosition& position) {
  Shown = Layout().PageOf(position);
  Invalidate();
}

int ZArticleTextView::PageCount() const { return Layout().PageCount(); }

std::string ZArticleTextView::PageText() const { return Layout().PageText(Shown); }

void ZArticleTextView::SetMatches(std::vector<TextMatch> matches, int current) {
  Matches = std::move(matches);
  // An index out of range becomes -1: the matches are still marked, but none is current and the
  // page stays.
  CurrentMatch = current >= 0 && current < static_cast<int>(Matches.size()) ? current : -1;
  if (CurrentMatch >= 0) {
    const TextMatch& match = Matches[static_cast<std::size_t>(CurrentMatch)];
    Shown = Layout().PageOf({match.Paragraph, match.Begin});
  }
  Invalidate();
}

int ZArticleTextView::TextWidth() const {
  // The bar takes a margin of its own beside the text. A window narrower than all this still gives
  // a width of 1, so the layout never gets a column of zero or less.
  const int bar = Options.ShowScrollBar ? kBarWidth + kMargin : 0;
  return std::max(1, Attr.W - 2 * kMargin - bar);
}

const TextLayout& ZArticleTextView::Layout() const {
  if (!Laid) {
    Laid = std::make_unique<TextLayout>(Blocks, Options.ShowIcons, Font.Instance(), TextWidth(),
                                        std::max(1, Attr.H - 2 * kMargin));
  }
  return *Laid;
}

void ZArticleTextView::Relayout(const TextPosition& keep) {
  Laid.reset();
  Shown = Layout().PageOf(keep);
  Invalidate();
}

void ZArticleTextView::Paint(TDC& dc, bool, TRect&) {
  dc.SetBkColor(GetAppSysColor(5));
  const TRect client(0, 0, Attr.W, Attr.H);
  // An empty text with ETO_OPAQUE fills the rectangle with the background colour, which clears the
  // window.
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &client, "", 0);
  dc.SelectObject(Font);
  dc.SetBkMode(TRANSPARENT);
  for (const LaidOutLine& line : Layout().PageLines(Shown)) {
    const int y = kMargin + line.Y;
    dc.SetTextColor(GetAppSysColor(8));
    if (line.Icon.empty()) {
      // The order matters: match colours go under the text, while the selection is filled over it
      // and then draws its own characters again.
      DrawMatches(dc, line, kMargin, y);
      dc.TextOut(kMargin, y, line.Text.c_str());
      DrawSelection(dc, line, kMargin, y);
    } else {
      DrawIconLine(dc, line, kMargin, y);
    }
  }
  if (Options.ShowScrollBar) DrawPositionBar(dc);
  dc.RestoreFont();
}

void ZArticleTextView::DrawIconLine(TDC& dc, const LaidOutLine& line, int x, int y) const {
  const int height = Layout().LineHeight();
  // The tag ends 4 pixels before the label: with an icon width of 42 it is 38 wide.
  const TRect tag(x, y + 1, x + TextLayout::kIconWidth - 4, y + height - 1);
  dc.FillRect(tag, TBrush(IconColor(line.Icon)));
  dc.SetTextColor(TColor::White);
  TRect inside = tag;
  dc.DrawText(line.Icon.c_str(), -1, inside, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  dc.SetTextColor(GetAppSysColor(8));
  dc.TextOut(x + TextLayout::kIconWidth, y, line.Text.c_str());
}

void ZArticleTextView::DrawMatches(TDC& dc, const LaidOutLine& line, int x, int y) const {
  const int length = base::CharactersIn(line.Text, line.Text.size());
  const int from = line.Offset;
  const int to = line.Offset + length;
  // Measured from the start of the line each time, so that the edges fall where the line's text
  // was drawn. The call counts bytes, hence the conversion.
  const auto width = [&](int characters) {
    TSize extent;
    dc.GetTextExtentPoint(line.Text.c_str(), static_cast<int>(base::BytesOf(line.Text, characters)),
                          extent);
    return static_cast<int>(extent.cx);
  };
  for (std::size_t i = 0; i < Matches.size(); ++i) {
    const TextMatch& match = Matches[i];
    // A match can run over a line end, and each line marks its own share: on a line of 30
    // characters at offset 40, a match from 65 to 75 is marked from character 25 to 30 of the
    // line.
    if (match.Paragraph != line.Paragraph || match.End <= from || match.Begin >= to) continue;
    const int left = x + width(std::max(match.Begin, from) - from);
    const int right = x + width(std::min(match.End, to) - from);
    const bool current = static_cast<int>(i) == CurrentMatch;
    dc.FillRect(TRect(left, y, right, y + Layout().LineHeight()),
                TBrush(current ? kCurrentMatchColor : kMatchColor));
  }
}

void ZArticleTextView::DrawSelection(TDC& dc, const LaidOutLine& line, int x, int y) const {
  int from = 0, to = 0;
  if (!Selected.InParagraph(line.Paragraph, from, to)) return;
  const int length = base::CharactersIn(line.Text, line.Text.size());
  // Turns paragraph positions into positions in this line. This also cuts off the largest int that
  // InParagraph gives for a selection running past the paragraph.
  from = std::max(from, line.Offset) - line.Offset;
  to = std::min(to, line.Offset + length) - line.Offset;
  if (from >= to) return;
  const std::size_t first = base::BytesOf(line.Text, from);
  const std::size_t last = base::BytesOf(line.Text, to);
  const auto width = [&](std::size_t bytes) {
    TSize extent;
    dc.GetTextExtentPoint(line.Text.c_str(), static_cast<int>(bytes), extent);
    return static_cast<int>(extent.cx);
  };
  const int left = x + width(first);
  dc.FillRect(TRect(left, y, x + width(last), y + Layout().LineHeight()),
              TBrush(toolkit::kSelectionColor));
  dc.SetTextColor(toolkit::kSelectionTextColor);
  const std::string selected = line.Text.substr(first, last - first);
  dc.TextOut(left, y, selected.c_str());
  dc.SetTextColor(GetAppSysColor(8));
}

TextPosition ZArticleTextView::PositionAt(TPoint point) const {
  const std::span<const LaidOutLine> lines = Layout().PageLines(Shown);
  const LaidOutLine* at = nullptr;
  for (const LaidOutLine& line : lines) {
    // Takes the last line whose top is at or above the point. A point above the first line gets
    // the first, one below the last gets the last, and the gap between paragraphs counts with the
    // line above it.
    if (!at || point.y >= kMargin + line.Y) at = &line;
  }
  if (!at) return Layout().PageStart(Shown);
  // An icon line has no characters to select, so it stands for the start of its paragraph.
  if (!at->Icon.empty()) return {at->Paragraph, 0};
  // The character boundary nearest the point.
  TScreenDC dc;
  dc.SelectObject(Font);
  const int length = base::CharactersIn(at->Text, at->Text.size());
  int best = 0;
  int bestDistance = std::abs(point.x - kMargin);
  // With boundaries at 0, 8 and 16 pixels, a point at 11 is 11, 3 and 5 away and gives boundary 1.
  // On a tie the earlier boundary stays.
  for (int c = 1; c <= length; ++c) {
    TSize extent;
    dc.GetTextExtentPoint(at->Text.c_str(), static_cast<int>(base::BytesOf(at->Text, c)), extent);
    const int distance = std::abs(point.x - kMargin - static_cast<int>(extent.cx));
    if (distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  dc.RestoreFont();
  return {at->Paragraph, at->Offset + best};
}

void ZArticleTextView::Select(const TextSelection& selection) {
  Selected = selection;
  Invalidate();
}

void ZArticleTextView::DrawPositionBar(TDC& dc) const {
  const int left = Attr.W - kMargin - kBarWidth;
  const TRect track(left, kMargin, left + kBarWidth, Attr.H - kMargin);
  dc.FillRect(track, TBrush(TColor::LtGray));
  // This lays out the whole text, a cost that painting has only while the bar is shown. The count
  // is at least 1, so the divisions below are sound.
  const int pages = PageCount();
  // On a track 200 high with 8 pages, page 2 covers 50 to 75 from its top. With very many pages
  // the share can round to nothing, so at least 2 pixels are drawn.
  const int top = track.top + track.Height() * Shown / pages;
  const int bottom = track.top + track.Height() * (Shown + 1) / pages;
  dc.FillRect(TRect(left, top, left + kBarWidth, std::max(bottom, top + 2)), TBrush(TColor::Gray));
}

void ZArticleTextView::EvKeyDown(uint key, uint, uint) {
  for (const PagingKey& paging : kPagingKeys) {
    if (paging.Key == key) {
      // A paging key is used up here even when nobody listens for page requests.
      if (OnPage) OnPage(paging.Direction);
      return;
    }
  }
  DefaultProcessing();
}

void ZArticleTextView::EvLButtonDown(uint modKeys, TPoint& point) {
  SetFocus();
  PressPoint = point;
  PressedAt = PositionAt(point);
  // Paged holds the direction in which the click before this press turned the page, or -1. It
  // moves to PagedBefore, where EvLButtonDblClk looks for it, and is cleared so that no older turn
  // is taken back.
  PagedBefore = std::exchange(Paged, -1);
  Dragging = true;
  DoubleClicked = false;
  // Shift and a click move the selection's end: that is no click that pages.
  Moved = (modKeys & MK_SHIFT) != 0;
  if (Moved) Select({Selected.Anchor, PressedAt});
  ::SetCapture(GetHandle());
}

void ZArticleTextView::EvMouseMove(uint modKeys, TPoint& point) {
  if (!Dragging) return;
  // A small shake of the hand still counts as a click. Once Moved is set the limit no longer
  // applies, so a drag can come back close to its start.
  if (!Moved && std::abs(point.x - PressPoint.x) <= kDragSlop &&
      std::abs(point.y - PressPoint.y) <= kDragSlop) {
    return;
  }
  const TextPosition at = PositionAt(point);
  if (!Moved) {
    Moved = true;
    // The selection starts where the button went down, not where the drag was recognized; with
    // Shift held the earlier anchor stays.
    if (!(modKeys & MK_SHIFT)) Selected = {PressedAt, PressedAt};
  }
  // Moves within the same character boundary cause no repaint.
  if (!(at == Selected.Caret)) Select({Selected.Anchor, at});
}

void ZArticleTextView::EvLButtonUp(uint, TPoint&) {
  if (!Dragging) return;
  Dragging = false;
  ::ReleaseCapture();
  if (Moved || DoubleClicked) {
    if (!Selected.Empty() && OnSelect) OnSelect(Selected);
    return;
  }
  // A click: the selection goes, and with "singleclick" the text pages.
  if (!Selected.Empty()) Select({});
  if (!Options.SingleClick || !OnPage) return;
  // The upper half of the window pages back, the lower half forward.
  const int direction = PressPoint.y < Attr.H / 2 ? 0 : 1;
  const int before = Shown;
  OnPage(direction);
  // The owner may not have turned the page, for instance at the first one; then there is nothing
  // for a double click to take back.
  if (Shown != before) Paged = direction;
}

void ZArticleTextView::EvLButtonDblClk(uint, TPoint& point) {
  // Keeps the release that follows from counting as a click, which would drop the word and page
  // again.
  DoubleClicked = true;
  // The double click's first click paged the text: it goes back to the page clicked on.
  if (PagedBefore >= 0 && OnPage) OnPage(1 - PagedBefore);
  PagedBefore = -1;
  // Looked up only after the page has gone back, because PositionAt reads the page shown.
  const TextPosition at = PositionAt(point);
  Select(WordAt(*Blocks, at.Paragraph, at.Offset));
}

LRESULT ZArticleTextView::EvMouseWheel(WPARAM wParam, LPARAM) {
  // Small turns add up until they make a whole step of 120: three of 40 ask for one page, and one
  // of 150 asks for one and leaves 30. Positive turns page back.
  WheelTurn += GET_WHEEL_DELTA_WPARAM(wParam);
  for (; WheelTurn >= WHEEL_DELTA; WheelTurn -= WHEEL_DELTA) {
    if (OnPage) OnPage(0);
  }
  for (; WheelTurn <= -WHEEL_DELTA; WheelTurn += WHEEL_DELTA) {
    if (OnPage) OnPage(1);
  }
  return 0;
}

void ZArticleTextView::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  if (size.cx == Attr.W && size.cy == Attr.H) return;
  // Taken before the new size is stored, so that the new layout opens at the page holding the same
  // text.
  const TextPosition keep = Layout().PageStart(Shown);
  Attr.W = size.cx;
  Attr.H = size.cy;
  Relayout(keep);
}

}  // namespace artctl
