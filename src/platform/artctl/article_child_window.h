// ZArticleChildWindow: the article text control. Made inside an empty container window that
// covers a text area, it loads an article (by number, by name or "tag=... seqnum=..." text,
// or a chunk of text), shows it page by page in its text view, and answers for it: title,
// attributes, media list, paging state; it copies the article to the clipboard and prints it.
//
// It also finds texts in the article without regard to case: every place found is marked, and
// the page of the current one shown; the next and the previous go round from the last place to
// the first. A load ends a find.
//
// Every load, copy, print, page, go-to and selection the reader makes is traced as
// `article H ...` with H this window's handle; a load made before the native window exists is
// traced when the window is created.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../content/article.h"
#include "../content/article_library.h"
#include "../content/article_text_chunk.h"
#include "../frame/bookmark.h"
#include "../toolkit/window.h"
#include "../toolkit/window_ref.h"
#include "article_options.h"
#include "text_view.h"

class ZArticleChildWindow : public TWindow {
 public:
  // The control inside `container`, which owns it; its native window is made at once when
  // the container already has one, otherwise with the container's children.
  static ZArticleChildWindow* Make(TWindow& container);

  // Each load replaces what is shown and starts at the first page. An article that cannot be
  // found shows an empty view (no title, no text, no media); the result says whether one was.
  virtual bool LoadArticle(long number);
  virtual bool LoadArticle(ZArticleTextChunk& chunk);
  virtual bool LoadArticle(const char* command);
  // The clipboard gets the page shown, or with "copyentirearticle" the title and the whole text.
  virtual void CopyArticle();
  // Whether the reader has selected characters of the text (a drag, a double click), and a
  // copy of them to the clipboard, paragraphs one a line (nothing without a selection).
  bool HasSelection() const;
  void CopySelection();
  // A print job: the first three lines of the article's print header file (when it names a
  // readable one inside the content folder), then the title and the whole text.
  virtual void PrintArticle();
  // A new array (delete[] by the caller) of the article's media items in article order, their
  // number in *count; null and 0 when there are none. The filter is not used (0: all items).
  virtual ZBookmark* GetMediaList(int filter, int* count);
  // The view's handle; 0 while it has none, or once the view has been closed.
  virtual HWND GetTextWindow();
  virtual const char* GetTitle();
  // 0 one page up, 1 one page down; nothing beyond the first or last page. Without a view
  // (it has been closed) there is nothing to page: both ends are reached.
  virtual void Page(int direction);
  virtual int IsAtTop();
  virtual int IsAtBottom();
  // The page shown, 1 the first (also without a view).
  int PageShown() const;
  // Shows the page with that position: the paragraph of the text (0 the first) and the
  // character in it. The timeline index files hold positions in this form.
  virtual void GoToPosition(unsigned short paragraph, unsigned short offset);
  // The article's attribute by name (without regard to case), "" when it has none.
  // "Copyright" gives the full path of the print header file, or "" when the article names
  // none or names one outside the content folder (which is reported).
  virtual std::string GetAttribute(const char* name);
  // Marks every place where the text occurs (each of its words, with `eachWord`) and shows the
  // page of the first; the number of places. An empty text ends the find.
  int FindText(const char* text, bool eachWord = false);
  // The next place (direction 1) or the previous one (0), its page shown; its index, -1 when
  // nothing was found.
  int FindNext(int direction);
  // The marks go.
  void EndFind();
  int FindCount() const { return static_cast<int>(Found.size()); }
  int FindIndex() const { return FoundIndex; }

  // Option words: article_options.h.
  virtual void SetOptions(const char* options);

  const char* GetClassName() override { return "ZArticleChildWindow"; }
  void SetupWindow() override;

  void EvSetFocus(HWND lostFocus);
  void EvSize(uint sizeType, TSize& size);

 protected:
  explicit ZArticleChildWindow(TWindow& container);

 private:
  // Shows the article; null shows an empty view.
  void Show(content::SharedArticle article);
  void Trace(const std::string& event);
  std::string WholeText() const;
  void ShowFound();

  content::SharedArticle Shown = std::make_shared<const content::Article>();  // never null
  artctl::ArticleOptions Options;
  TWindowRef<artctl::ZArticleTextView> View;  // a child window, owned by the window tree
  std::vector<std::string> Untraced;          // events before the native window existed
  std::vector<artctl::TextMatch> Found;       // the places of the find, in the order of the text
  int FoundIndex = -1;                        // the current one, -1 none

  DECLARE_RESPONSE_TABLE(ZArticleChildWindow);
};
