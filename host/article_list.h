// TArticleList: the work's articles by title, with a filter box above them that narrows the
// list, as one types, to the titles holding the typed text (without regard to case). A click on
// a title, or Enter in the box or the list, opens that article; Up and Down in the box move
// through the list, Escape empties the box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "list_box.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class TFilterEdit;

class TArticleList : public TWindow {
 public:
  struct Entry {
    std::string Title;
    long Number = 0;
  };
  using OpenAction = std::function<void(const Entry&)>;

  static constexpr int kFilterId = 601;
  static constexpr int kListId = 602;

  TArticleList(TWindow* parent, int x, int y, int w, int h, OpenAction open);

  // Reads the content folder's articles again.
  void Load();
  // The work's first article: the one with the lowest number.
  std::optional<Entry> First() const;
  // Gives the filter box the keyboard, so that typing narrows the list at once.
  void FocusFilter();
  // Marks the article shown (by its number) when the list holds it; no title otherwise.
  void MarkShown(std::optional<long> number);

  const char* GetClassName() override { return "MxHostArticleList"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  void Filter();
  void Open(int line) const;

  OpenAction OpenArticle;
  std::vector<Entry> All;    // by title
  std::vector<Entry> Shown;  // those the filter lets through, in the same order
  TWindowRef<TFilterEdit> Edit;
  TWindowRef<THostListBox> List;
};
