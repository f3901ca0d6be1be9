// TArticleList: the work's articles by title, with a filter box above them that narrows the
// list, as one types, to the titles holding the typed text (without regard to case): those that
// begin with it first, then the others, each part by title. Enter in
// the box searches the articles' text instead: the list shows the articles that hold every word
// typed, best first, each with a line of context, until the text is changed (traced as
// `search "TEXT" N`). A click on a line, Enter in the list, or Enter again in the box opens the
// marked article; Up and Down in the box move through the list, Escape empties the box.
//
// A work whose profile names its databases ([Library]) is shown as a library instead, a page at
// a time: its databases (and an A to Z of the whole work), a database's categories, a shelf's
// articles, or, for a shelf of many, its A to Z index and the articles under one letter. Each
// page below the library begins with a line back to the page above it, as Escape in the list
// (or in the empty box) goes back; Enter in the empty box chooses the marked line. Typing
// narrows the whole work's titles, each then named with its database, as is each article that
// the text search finds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "article_list_index.h"
#include "article_list_shelves.h"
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
  // A shelf of more articles than this shows its A to Z index first.
  static constexpr std::size_t kIndexedFrom = 200;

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
  // A page of the library: the library itself, a database's categories, a shelf (a database,
  // one of its categories, or with no database the whole work) or the articles under one
  // letter of a shelf's A to Z index.
  struct Page {
    enum Kind { Library, Categories, Shelf, Letter } What = Library;
    int Database = -1;  // -1: the whole work
    int Category = -1;  // -1: the whole database
    int LetterAt = -1;  // in the shelf's A to Z index
    bool operator==(const Page&) const = default;
  };
  // What a line stands for: an article (its place in the index, or a search hit), or a page.
  struct Choice {
    std::size_t Place = 0;
    int Hit = -1;
    std::optional<Page> To;
  };

  void Filter();
  void Search();
  void Open(int line);
  // Empties the box: the whole list again, or the library's page shown before.
  void ShowAll();
  // In the library: the page above the one shown, the line back down marked.
  void GoUp();

  void ShowPage(const Page& page);
  // The page above `page`, and what the line back to it names.
  Page Above(const Page& page) const;
  std::string PageName(const Page& page);
  // The shelf of a shelf's or a letter's page: its name and articles.
  std::string ShelfName(const Page& page) const;
  const LibraryShelves::Places& ShelfArticles(const Page& page);
  // The A to Z index of the shelf of `page`, made when first asked for.
  const std::vector<LibraryShelves::Letter>& Letters(const Page& page);
  void AddTitles(const LibraryShelves::Places& places, bool withDatabase);
  // The lines chosen shown in the list, `marked` marked; each line's text is made when it is
  // drawn (LineText).
  void ShowLines(int marked);
  std::string LineText(std::size_t line) const;
  // In a library, what follows the title of an article of the tag `tag`: the name of its
  // database; "" elsewhere.
  std::string DatabaseNamed(const std::string& tag) const;

  OpenAction OpenArticle;
  std::optional<ArticleListIndex> Index;
  std::optional<LibraryShelves> Shelves;  // with [Library] only
  Page Shown;
  std::optional<Page> LettersOf;  // the shelf whose index Letters holds
  std::vector<LibraryShelves::Letter> ShelfLetters;
  LibraryShelves::Places AllPlaces;  // the whole work's shelf, made when first asked for
  std::vector<Entry> Found;          // what the text search found, best first
  std::vector<Choice> Choices;       // one for each line of the list
  std::vector<std::string> Texts;    // the first lines' own texts (pages, search hits); the
                                     // lines after them are articles' titles
  bool TitlesWithDatabase = false;   // each title followed by the name of its database
  bool Searched = false;             // the lines are what the text search found
  bool Filtered = false;             // the lines are the titles that hold the text typed
  TWindowRef<THostEdit> Edit;
  TWindowRef<THostListBox> List;
};
