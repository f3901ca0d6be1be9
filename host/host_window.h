// The host's main window, the reader's browser: top-level, 800 x 600 at (0, 0). Along the top a
// title strip; beside the article-media window the buttons Back and Forward (through the
// article-media windows shown), the host buttons 500 to 504 that drive the current window
// (copy, print, zoom in and out, enlarge or normal size) and Bookmark; below it the list of the
// work's articles with its filter box and the list of bookmarks; along the bottom a status line.
// Ctrl+F opens the find field in the title strip over the article text that has the keyboard,
// or else the main article's; F3 and Shift+F3 go to the next and the previous place found.
// Alt+Left and Alt+Right go back and forward, Ctrl+P prints, Ctrl+C copies (the text selected in
// the article, else as the Copy button), Ctrl+D bookmarks, each as its button does while the
// button applies; Ctrl+L gives the article list's box the keyboard; F1 opens the panel of every
// key. Tab and Shift+Tab move the keyboard round every control that takes it, the host's and
// the module's (within the popup that has it, when one has).
// It answers WMU_ENABLEBUTTON for its buttons 500 to 504, traces `host MSG WPARAM LPARAM` for
// every private message that reaches it and `status "TEXT"` for each new status line.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "bookmarks.h"
#include "history.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class TArticleList;
class TFindBar;
class TKeysPanel;
class ZArticleChildWindow;
class TBookmarkList;
class TRelatedArticles;

class THostWindow : public TWindow {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  // Its own buttons beside the host buttons HOST_BUTTON_FIRST to HOST_BUTTON_LAST.
  static constexpr int kBookmarkId = 510;
  static constexpr int kBackId = 520;
  static constexpr int kForwardId = 521;

  // Calls the module's entry point `entry` with the host window as the parent and `command`;
  // the window it made, or 0 (with the reason in `error` when the call could not be made).
  using EntryCaller =
      std::function<HWND(const std::string& entry, const std::string& command, std::string& error)>;

  // The bookmarks are read from `bookmarkFile` and written back to it; where the reader was is
  // kept in `sessionFile` (session_file.h; empty: not kept).
  THostWindow(EntryCaller callEntry, std::filesystem::path bookmarkFile,
              std::filesystem::path sessionFile = {});
  ~THostWindow() override;

  // The article-media entry point `entry` made `window` from `command`: the buttons act on it
  // from now on, and it joins the history (unless Back or Forward asked for it).
  void ArticleMediaShown(HWND window, const std::string& entry, const std::string& command);
  // Opens the work's first article (the lowest number) in place of the window shown, and gives
  // the filter box of the article list the keyboard.
  void OpenFirstArticle();
  // Opens what the session file says was shown last, at the page it was left on, with the
  // history of that run; the first article when it says nothing (or there is no such file).
  void OpenWhereTheReaderWas();
  // Writes the history and the page shown into the session file (when there is one); a write
  // that fails is named on the status line the first time.
  void KeepSession();
  // Keeps the session when the main article shows another page than the one last kept, so that
  // the next start opens the page the reader turned to, however this run ends.
  void KeepTurnedPage();
  // The module's request for the related articles (the rest of its dispatched text): their
  // list, when the text names a related-article list that the module handed out and that is
  // still alive; otherwise a report, and nothing is read.
  void ShowRelatedArticles(const std::string& command);
  // A new status line; `traced` (default: the same) is what the trace line shows. It says what
  // the reader did until the reader moves on to another article-media window, or, with a
  // lifetime, for that long at most; it then goes without a trace line.
  void SetStatus(const std::string& text, const std::string& traced = {});
  void SetStatusLifetime(std::chrono::seconds lifetime);

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // The host's keys, pressed anywhere in the host window.
  bool PreProcessMsg(MSG& msg) override;
  void SetupWindow() override;
  bool IdleAction(long idleCount) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  const char* GetClassName() override { return "MxHostWindow"; }

 private:
  struct Button;
  static const Button Buttons[];
  static const Button* FindButton(WPARAM id);
  struct Shortcut;
  static const Shortcut Shortcuts[];

  // The buttons' actions.
  void Send(const Button& button);
  void ToggleSize(const Button& button);
  void CreateBookmark(const Button& button);
  void GoBack(const Button& button);
  void GoForward(const Button& button);
  // A button's action when the button applies (is enabled).
  void Press(WPARAM id);

  // The keys' actions.
  void CopyKey();
  void FilterKey();
  void KeysKey();
  void FindKey();
  // Tab: the keyboard to the next control that takes it (the previous with `back`).
  void MoveKeyboard(bool back);

  // Browsing (browsing.cpp).
  void Open(const std::string& entry, const std::string& command);
  void Revisit(const Visit* visit);
  // Closes the article-media window shown before, which the one shown now hides.
  void CloseHidden(HWND hidden);
  void ShowBookmark(int index);
  void RemoveBookmark(int index);
  void ShowRelated(const ZBookmark& article, HWND asker);
  void ShowInWindowOrOpen(HWND window, const ZBookmark& mark, const std::string& entry);
  void CloseRelatedArticles();
  void ShowBookmarks(int marked);
  void ShowNavigation();

  // Finding (find_bar.cpp holds the field): the article text control to find in, null when
  // the window shows none; the field opened over it.
  ZArticleChildWindow* FindTarget() const;
  // The main article's text control of the window shown; null without one.
  ZArticleChildWindow* MainArticleText() const;
  // Moves the main article on to its page `page` (1 the first), as far as it goes.
  void GoToPage(int page);
  void OpenFind(const std::string& text = {}, bool eachWord = false, bool takeKeyboard = true);

  LRESULT ToArticleMedia(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void EnableButton(int id, bool enable);
  void ClearStatus();
  void SetButtonText(int id, const char* text);

  EntryCaller CallEntry;
  HWND ArticleMedia = 0;
  std::string ArticleMediaEntry;  // the entry point that made it
  History Visits;
  bool Revisiting = false;  // Back or Forward is opening a visit of the history
  std::vector<std::string> BookmarkProblems;
  BookmarkStore Bookmarks;
  std::filesystem::path SessionFile;
  bool SessionProblemShown = false;
  int KeptPage = 0;  // the page of the main article that the session file holds
  std::string Status;
  HWND StatusWindow = 0;  // the article-media window shown when the status was said
  std::chrono::steady_clock::time_point StatusSince;
  std::chrono::seconds StatusLifetime{0};  // 0: no end in time
  TWindowRef<TArticleList> Articles;
  TWindowRef<TBookmarkList> BookmarkPanel;
  TWindowRef<TRelatedArticles> Related;
  TWindowRef<TFindBar> FindPanel;
  TWindowRef<TKeysPanel> KeysPanel;
};
