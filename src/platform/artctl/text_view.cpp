#include "text_view.h"

#include <algorithm>
#include <cstring>

#include "../base/utf8.h"
#include "../gdi/dc.h"
#include "../settings/sys_color.h"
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
  return kTextHeight * screen.GetDeviceCaps(LOGPIXELSY) / 96;
}

struct PagingKey {
  uint Key;
  int Direction;
};
constexpr PagingKey kPagingKeys[] = {{VK_UP, 0}, {VK_PRIOR, 0}, {VK_DOWN, 1}, {VK_NEXT, 1}};

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZArticleTextView, TWindow)
  EV_WM_KEYDOWN,
  EV_WM_LBUTTONDOWN,
  EV_WM_SIZE,
END_RESPONSE_TABLE;
// clang-format on

ZArticleTextView::ZArticleTextView(TWindow* parent, int x, int y, int w, int h, PageRequest onPage)
    : TWindow(parent), OnPage(std::move(onPage)), Font("MS Sans Serif", kTextHeight) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  SetBkgndColor(GetAppSysColor(5));
}

void ZArticleTextView::SetBlocks(std::vector<TextBlock> blocks) {
  Blocks = std::make_shared<const std::vector<TextBlock>>(std::move(blocks));
  Relayout({});
}

void ZArticleTextView::SetOptions(const ArticleOptions& options) {
  const TextPosition keep = Layout().PageStart(Shown);
  const bool fontChanged = options.ScaleFonts != Options.ScaleFonts;
  Options = options;
  if (fontChanged) Font = TFont("MS Sans Serif", FontHeight(Options.ScaleFonts));
  Relayout(keep);
}

bool ZArticleTextView::Page(int direction) {
  const int next = direction == 0 ? Shown - 1 : Shown + 1;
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
  CurrentMatch = current >= 0 && current < static_cast<int>(Matches.size()) ? current : -1;
  if (CurrentMatch >= 0) {
    const TextMatch& match = Matches[static_cast<std::size_t>(CurrentMatch)];
    Shown = Layout().PageOf({match.Paragraph, match.Begin});
  }
  Invalidate();
}

int ZArticleTextView::TextWidth() const {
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
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &client, "", 0);
  dc.SelectObject(Font);
  dc.SetBkMode(TRANSPARENT);
  for (const LaidOutLine& line : Layout().PageLines(Shown)) {
    const int y = kMargin + line.Y;
    dc.SetTextColor(GetAppSysColor(8));
    if (line.Icon.empty()) {
      DrawMatches(dc, line, kMargin, y);
      dc.TextOut(kMargin, y, line.Text.c_str());
    } else {
      DrawIconLine(dc, line, kMargin, y);
    }
  }
  if (Options.ShowScrollBar) DrawPositionBar(dc);
  dc.RestoreFont();
}

void ZArticleTextView::DrawIconLine(TDC& dc, const LaidOutLine& line, int x, int y) const {
  const int height = Layout().LineHeight();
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
  const auto width = [&](int characters) {
    TSize extent;
    dc.GetTextExtentPoint(line.Text.c_str(), static_cast<int>(base::BytesOf(line.Text, characters)),
                          extent);
    return static_cast<int>(extent.cx);
  };
  for (std::size_t i = 0; i < Matches.size(); ++i) {
    const TextMatch& match = Matches[i];
    if (match.Paragraph != line.Paragraph || match.End <= from || match.Begin >= to) continue;
    const int left = x + width(std::max(match.Begin, from) - from);
    const int right = x + width(std::min(match.End, to) - from);
    const bool current = static_cast<int>(i) == CurrentMatch;
    dc.FillRect(TRect(left, y, right, y + Layout().LineHeight()),
                TBrush(current ? kCurrentMatchColor : kMatchColor));
  }
}

void ZArticleTextView::DrawPositionBar(TDC& dc) const {
  const int left = Attr.W - kMargin - kBarWidth;
  const TRect track(left, kMargin, left + kBarWidth, Attr.H - kMargin);
  dc.FillRect(track, TBrush(TColor::LtGray));
  const int pages = PageCount();
  const int top = track.top + track.Height() * Shown / pages;
  const int bottom = track.top + track.Height() * (Shown + 1) / pages;
  dc.FillRect(TRect(left, top, left + kBarWidth, std::max(bottom, top + 2)), TBrush(TColor::Gray));
}

void ZArticleTextView::EvKeyDown(uint key, uint, uint) {
  for (const PagingKey& paging : kPagingKeys) {
    if (paging.Key == key) {
      if (OnPage) OnPage(paging.Direction);
      return;
    }
  }
  DefaultProcessing();
}

void ZArticleTextView::EvLButtonDown(uint, TPoint& point) {
  SetFocus();
  if (Options.SingleClick && OnPage) OnPage(point.y < Attr.H / 2 ? 0 : 1);
}

void ZArticleTextView::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  if (size.cx == Attr.W && size.cy == Attr.H) return;
  const TextPosition keep = Layout().PageStart(Shown);
  Attr.W = size.cx;
  Attr.H = size.cy;
  Relayout(keep);
}

}  // namespace artctl
