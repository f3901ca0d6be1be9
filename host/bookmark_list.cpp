/*
 * Lays out a label, a list and two buttons, and passes the reader's choices to the two actions
 * given to the constructor, with the line's index. The panel takes no line out itself: new titles
 * come in through SetTitles, which also sets whether the buttons apply.
 */
#include "bookmark_list.h"

#include "platform/gdi/dc.h"
#include "platform/toolkit/button.h"

namespace {

constexpr int kLabelHeight = 22;
constexpr int kListTop = 28;
constexpr int kButtonH = 28;
constexpr int kGap = 12;
constexpr const char* kLabel = "Bookmarks";

}  // namespace

TBookmarkList::TBookmarkList(TWindow* parent, int x, int y, int w, int h, BookmarkAction show,
                             BookmarkAction remove)
    : TWindow(parent, nullptr), Show(std::move(show)), Remove(std::move(remove)) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  if (parent) SetBkgndColor(parent->GetBkgndColor());
  // The list gets what the buttons and gap leave: a width of 400 gives 400 - 116 - 12 = 272.
  const int listW = w - kButtonW - kGap;
  List = new THostListBox(this, kListId, 0, kListTop, listW, h - kListTop, "No bookmarks yet");
  List->OnChoose = [this](int line) { Show(line); };
  List->OnDelete = [this](int line) { Remove(line); };
  new TButton(this, kGoToId, "Go to bookmark", listW + kGap, kListTop, kButtonW, kButtonH);
  new TButton(this, kRemoveId, "Remove bookmark", listW + kGap, kListTop + kButtonH + 6, kButtonW,
              kButtonH);
}

void TBookmarkList::SetupWindow() {
  TWindow::SetupWindow();
  // Sets the buttons' state before any titles have come.
  EnableButtons();
}

void TBookmarkList::SetTitles(std::vector<std::string> titles, int marked) {
  if (List) List->SetLines(std::move(titles), marked);
  EnableButtons();
}

void TBookmarkList::EnableButtons() {
  for (const int id : {kGoToId, kRemoveId}) {
    if (TWindow* button = ChildWithId(id)) {
      button->EnableWindow(List && List->LineCount() > 0);
      button->Invalidate();
    }
  }
}

LRESULT TBookmarkList::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && (LOWORD(wParam) == kGoToId || LOWORD(wParam) == kRemoveId)) {
    // With no line marked this is -1, and the press is taken as handled without doing anything.
    const int marked = Marked();
    if (marked >= 0) (LOWORD(wParam) == kGoToId ? Show : Remove)(marked);
    return 0;
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

void TBookmarkList::Paint(TDC& dc, bool, TRect&) {
  DrawPanelLabel(dc, kLabel, TRect(0, 0, Attr.W, kLabelHeight));
}
