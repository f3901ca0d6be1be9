// TArticleList: the work's articles by title, with a filter box above them that narrows the
// list, as one types, to the titles holding the typed text (without regard to case). Enter in
// the box searches the articles' text instead: the list shows the articles that hold every word
// typed, best first, each with a line of context, until the text is changed (traced as
// `search "TEXT" N`). A click on a line, Enter in the list, or Enter again in the box opens the
// marked article; Up and Down in the box move through the list, Escape empties the box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "list_box.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class THostEdit;

class TArticleList : public TWindow {
 public:
  struct Entry {
    std::string Title;
    long Number = 0;
    std::string Found;  // the words searched for, when the article was found by its text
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
  void Search();
  void Open(int line) const;

  OpenAction OpenArticle;
  std::vector<Entry> All;              // by title
  std::vector<std::string> AllFolded;  // the title of each of All, folded, for the filter
  std::vector<Entry> Found;            // what the text search found, best first
  std::vector<const Entry*> Shown;     // the lines: those of All that the filter lets through, or
                                       // those found, in their order
  bool Searched = false;               // Shown holds what the text search found
  TWindowRef<THostEdit> Edit;
  TWindowRef<THostListBox> List;
};
