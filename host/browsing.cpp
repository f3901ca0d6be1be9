// The host window as a browser: what it opens, its history, its bookmarks and the related
// articles that the module asks it to list.
#include "article_list.h"
#include "bookmark_list.h"
#include "dispatch_answers.h"
#include "find_bar.h"
#include "host_window.h"
#include "item_titles.h"
#include "platform/artctl/article_child_window.h"
#include "platform/content/article_library.h"
#include "platform/content/media_item.h"
#include "platform/frame/handed_out_bookmarks.h"
#include "platform/frame/messages.h"
#include "platform/settings/reporter.h"
#include "related_articles.h"
#include "session_file.h"

namespace {

// The number of the article that a window made from `command` shows: the article it names, or
// the article of the media item it names.
std::optional<long> ArticleNumberOf(const std::string& command) {
  if (const auto article = content::FindArticle(command)) return article->Number;
  if (const auto item = content::FindMediaItem(command); item && !item->Article.empty()) {
    if (const auto article = content::FindArticle(item->Article)) return article->Number;
  }
  return std::nullopt;
}

// Whether `above` hides every pixel of `below`: both children of `parent`, the one's rectangle
// inside the other's.
bool Hides(HWND above, HWND below, HWND parent) {
  RECT a{}, b{};
  return ::GetParent(above) == parent && ::GetParent(below) == parent &&
         ::GetWindowRect(above, &a) && ::GetWindowRect(below, &b) && a.left <= b.left &&
         a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
}

// Whether a visit of the last run shows an article that the work no longer holds (it has been
// rebuilt since): the entry points of articles would show an empty window for it.
bool ShowsAnArticleNoLongerThere(const Visit& visit) {
  return (visit.Entry == "article" || visit.Entry == "fact") &&
         !content::FindArticle(visit.Command);
}

}  // namespace

void THostWindow::ArticleMediaShown(HWND window, const std::string& entry,
                                    const std::string& command) {
  // What the status line said was of the window before; said before the first window, it stays
  // with that one.
  if (StatusWindow && StatusWindow != window) ClearStatus();
  if (!StatusWindow) StatusWindow = window;
  if (window != ArticleMedia && ::IsWindow(ArticleMedia) &&
      Hides(window, ArticleMedia, GetHandle()))
    CloseHidden(ArticleMedia);
  ArticleMedia = window;
  ArticleMediaEntry = entry;
  if (FindPanel) FindPanel->Close();
  CloseRelatedArticles();
  EnableButton(kBookmarkId, true);
  // A new article-media window stands at its normal size.
  SetButtonText(HOST_BUTTON_ENLARGE, "Enlarge");
  if (!Revisiting) Visits.Add({entry, command, ItemTitle(command)});
  ShowNavigation();
  // The keyboard went with the window before (Back, Forward, a bookmark opened in its place):
  // the new window's text takes it, so that the keys go on working.
  if (!::GetFocus()) {
    if (ZArticleChildWindow* text = MainArticleText()) {
      text->SetFocus();
    } else {
      SetFocus();
    }
  }
}

void THostWindow::CloseHidden(HWND hidden) {
  // A window that the one shown hides can no more be seen or reached by the reader, and the
  // history opens it again when asked; left open, each would stay beneath the next for as long
  // as the host runs. As it closes it turns the host's buttons off: they are set again as the
  // window shown had them.
  std::vector<std::pair<WPARAM, bool>> buttons;
  for (WPARAM id = HOST_BUTTON_FIRST; id <= HOST_BUTTON_LAST; ++id) {
    const TWindow* button = ChildWithId(static_cast<int>(id));
    buttons.emplace_back(id, button && ::IsWindowEnabled(button->GetHandle()));
  }
  ::SendMessage(hidden, WM_CLOSE, 0, 0);
  for (const auto& [id, enabled] : buttons) {
    const TWindow* button = ChildWithId(static_cast<int>(id));
    if (button && ::IsWindowEnabled(button->GetHandle()) != enabled)
      ::SendMessage(GetHandle(), WMU_ENABLEBUTTON, id, enabled ? 1 : 0);
  }
}

void THostWindow::OpenFirstArticle() {
  if (const auto first = Articles ? Articles->First() : std::nullopt) {
    Open("article", "number=" + std::to_string(first->Number));
    // The reader may look for another article by typing at once.
    if (Articles) Articles->FocusFilter();
  } else {
    SetStatus("The content folder holds no article to show");
  }
}

void THostWindow::OpenWhereTheReaderWas() {
  std::string problem;
  Session last = SessionFile.empty() ? Session{} : ReadSession(SessionFile, problem);
  std::vector<Visit> kept;
  int shownAt = -1;
  std::string gone;
  for (int i = 0; i < static_cast<int>(last.Visits.size()); ++i) {
    const Visit& visit = last.Visits[static_cast<std::size_t>(i)];
    if (ShowsAnArticleNoLongerThere(visit)) {
      if (i == last.Shown) gone = visit.Title;
      continue;
    }
    if (i == last.Shown) shownAt = static_cast<int>(kept.size());
    kept.push_back(visit);
  }
  if (shownAt < 0) {
    // The history goes on from its last visit that is still there, with the first article.
    if (!kept.empty()) Visits.Restore(std::move(kept), -1);
    OpenFirstArticle();
    if (!gone.empty())
      SetStatus("\"" + gone + "\", shown when you last closed, is no longer in this work");
    return;
  }
  const Visit shown = kept[static_cast<std::size_t>(shownAt)];
  Visits.Restore(std::move(kept), shownAt);
  Revisiting = true;
  Open(shown.Entry, shown.Command);
  Revisiting = false;
  GoToPage(last.Page);
  ShowNavigation();
  if (Articles) Articles->FocusFilter();
}

void THostWindow::KeepSession() {
  if (SessionFile.empty()) return;
  const ZArticleChildWindow* text = MainArticleText();
  const Session now{Visits.All(), Visits.CurrentIndex(), text ? text->PageShown() : 1};
  KeptPage = now.Page;
  std::string error;
  if (WriteSession(SessionFile, now, error) || SessionProblemShown) return;
  SessionProblemShown = true;
  SetStatus("Where you are cannot be kept for the next start: " + error);
}

void THostWindow::KeepTurnedPage() {
  const ZArticleChildWindow* text = MainArticleText();
  if (!SessionFile.empty() && text && text->PageShown() != KeptPage) KeepSession();
}

void THostWindow::GoToPage(int page) {
  ZArticleChildWindow* text = MainArticleText();
  if (!text || page <= 1) return;
  for (int shown = text->PageShown(); shown < page && !text->IsAtBottom(); ++shown) text->Page(1);
  // The article window shows or hides its page buttons for the page now shown.
  for (HWND h = text->GetHandle(); h; h = ::GetParent(h)) {
    if (::GetParent(h) == ArticleMedia) {
      ::PostMessage(h, WMU_ENABLEBUTTON, 0, 0);
      break;
    }
  }
}

void THostWindow::Open(const std::string& entry, const std::string& command) {
  // The window shown goes first: as it closes it turns the host's buttons off, and the new one
  // turns on those that apply to it.
  if (::IsWindow(ArticleMedia)) ::SendMessage(ArticleMedia, WM_CLOSE, 0, 0);
  std::string error;
  if (!CallEntry(entry, command, error)) {
    SetStatus(error.empty() ? "The module could not show " + ItemTitle(command) : error);
  }
}

void THostWindow::Revisit(const Visit* visit) {
  if (!visit) return;
  const Visit shown = *visit;
  Revisiting = true;
  Open(shown.Entry, shown.Command);
  Revisiting = false;
  ShowNavigation();
}

void THostWindow::ShowNavigation() {
  EnableButton(kBackId, Visits.CanGoBack());
  EnableButton(kForwardId, Visits.CanGoForward());
  if (const Visit* now = Visits.Current(); now && Articles) {
    Articles->MarkShown(ArticleNumberOf(now->Command));
  }
  KeepSession();
}

void THostWindow::ShowInWindowOrOpen(HWND window, const ZBookmark& mark, const std::string& entry) {
  if (::IsWindow(window) &&
      ::SendMessage(window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&mark)) != 0) {
    if (window == ArticleMedia) {
      Visits.Add(
          {entry, mark.Reference, mark.Title.empty() ? ItemTitle(mark.Reference) : mark.Title});
      ShowNavigation();
    }
    return;
  }
  // The window does not take it: the entry point that shows it opens it anew.
  if (entry.empty()) {
    SetStatus("Nothing the host can show: " + mark.Reference);
    return;
  }
  Open(entry, mark.Reference);
}

void THostWindow::CreateBookmark(const Button&) {
  std::unique_ptr<ZBookmark> made(reinterpret_cast<ZBookmark*>(ToArticleMedia(WMU_CREATEBOOKMARK)));
  if (!made) return;
  made->Title = ItemTitle(made->Reference);
  const std::string entry = ArticleMediaEntry.empty() ? made->GetEntryName() : ArticleMediaEntry;
  const std::string title = made->Title;
  const ZArticleChildWindow* text = MainArticleText();
  std::string error;
  const bool saved = Bookmarks.Add({entry, *made, text ? text->PageShown() : 1}, error);
  ShowBookmarks(static_cast<int>(Bookmarks.Items().size()) - 1);
  SetStatus(saved ? "Bookmarked: " + title : "Bookmarked for this session only (" + error + ")");
}

void THostWindow::ShowBookmark(int index) {
  if (index < 0 || index >= static_cast<int>(Bookmarks.Items().size())) return;
  const SavedBookmark bookmark = Bookmarks.Items()[static_cast<std::size_t>(index)];
  const std::string entry = bookmark.Entry.empty() ? bookmark.Mark.GetEntryName() : bookmark.Entry;
  ShowInWindowOrOpen(ArticleMedia, bookmark.Mark, entry);
  GoToPage(bookmark.Page);
}

void THostWindow::RemoveBookmark(int index) {
  if (index < 0 || index >= static_cast<int>(Bookmarks.Items().size())) return;
  const std::string title = Bookmarks.Items()[static_cast<std::size_t>(index)].Mark.Title;
  std::string error;
  const bool saved = Bookmarks.Remove(static_cast<std::size_t>(index), error);
  const int count = static_cast<int>(Bookmarks.Items().size());
  ShowBookmarks(count == 0 ? -1 : std::min(index, count - 1));
  SetStatus(saved ? "Removed the bookmark " + title
                  : "Removed the bookmark " + title + " for this session only (" + error + ")");
}

void THostWindow::ShowBookmarks(int marked) {
  std::vector<std::string> titles;
  // A bookmark of a later page says which, so that two of one article can be told apart.
  for (const SavedBookmark& b : Bookmarks.Items())
    titles.push_back(b.Page > 1 ? b.Mark.Title + ", page " + std::to_string(b.Page) : b.Mark.Title);
  if (BookmarkPanel) BookmarkPanel->SetTitles(std::move(titles), marked);
}

void THostWindow::ShowRelatedArticles(const std::string& command) {
  const std::optional<std::uintptr_t> address = RelatedArticlesAddress(command);
  const std::optional<HandedOutBookmarks> list =
      address ? FindHandedOutBookmarks(*address) : std::nullopt;
  if (!list) {
    const std::string text = "Refused the request for related articles \"" + command +
                             "\": it names no list that the module handed out and that is "
                             "still there, so nothing was read";
    reporter(text.c_str(), "THostWindow::ShowRelatedArticles", ZRF_ERROR, "host", __LINE__);
    SetStatus(text);
    return;
  }
  std::vector<ZBookmark> articles;
  for (const ZBookmark* article : *list->Array) {
    if (article) articles.push_back(*article);
  }
  CloseRelatedArticles();
  Related = CreateOrDiscard(new TRelatedArticles(
      this, std::move(articles), list->Owner,
      [this](const ZBookmark& article, HWND asker) { ShowRelated(article, asker); }));
}

void THostWindow::ShowRelated(const ZBookmark& article, HWND asker) {
  ShowInWindowOrOpen(asker, article, article.GetEntryName());
}

void THostWindow::CloseRelatedArticles() {
  // It may be the list whose handler is running now (a title chosen opens the article), so it
  // is deleted once the current message is done.
  if (Related && Related->IsWindow()) Related->ShutDownWindow();
  Related = nullptr;
}
