// TBookmarkList: the reader's bookmarks by title, with the buttons that act on the one marked:
// Go to bookmark shows it (as a click on its line does), Remove bookmark takes it out of the
// list (as Delete does).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "list_box.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class TBookmarkList : public TWindow {
 public:
  using BookmarkAction = std::function<void(int index)>;

  static constexpr int kListId = 610;
  static constexpr int kGoToId = 511;
  static constexpr int kRemoveId = 512;
  // The width of its buttons, which "Remove bookmark" fills.
  static constexpr int kButtonW = 116;

  TBookmarkList(TWindow* parent, int x, int y, int w, int h, BookmarkAction show,
                BookmarkAction remove);

  // The bookmarks' titles, `marked` marked; the buttons apply while there is one.
  void SetTitles(std::vector<std::string> titles, int marked);
  int Marked() const { return List ? List->Marked() : -1; }

  const char* GetClassName() override { return "MxHostBookmarkList"; }
  void SetupWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  void EnableButtons();

  BookmarkAction Show;
  BookmarkAction Remove;
  TWindowRef<THostListBox> List;
};
