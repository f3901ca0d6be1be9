#include "host_window.h"

#include "article_list.h"
#include "bookmark_list.h"
#include "find_bar.h"
#include "message_names.h"
#include "platform/frame/bookmark.h"
#include "platform/frame/idle.h"
#include "platform/frame/messages.h"
#include "platform/gdi/dc.h"
#include "platform/toolkit/button.h"
#include "platform/win/trace_lines.h"
#include "related_articles.h"

struct THostWindow::Button {
  WPARAM Id;
  const char* Text;
  int Y;
  void (THostWindow::*Action)(const Button&);
  UINT Msg = 0;  // what Send sends to the article-media window
  WPARAM WParam = 0;
};

namespace {

constexpr TColor kBackground(236, 233, 216);
constexpr TColor kTitleStrip(0, 0, 128);
constexpr TColor kStatusStrip(214, 210, 190);
constexpr int kTitleHeight = 28;
constexpr const char* kTitle = "Article media host";

// The button column right of the article-media window (which stands at (28, 36), 640 x 360),
// as wide as the bookmarks' buttons below it.
constexpr int kButtonX = THostWindow::kWidth - 12 - TBookmarkList::kButtonW;
constexpr int kButtonW = TBookmarkList::kButtonW;
constexpr int kButtonH = 28;

// Below the article-media window: the articles on the left, the bookmarks on the right; the
// status line along the bottom.
constexpr TRect kArticlesPlace{28, 404, 28 + 340, 404 + 168};
constexpr TRect kBookmarksPlace{380, 404, 380 + 408, 404 + 168};
constexpr TRect kStatusLine{0, 578, THostWindow::kWidth, THostWindow::kHeight};
constexpr TPoint kFindPlace{THostWindow::kWidth - TFindBar::kWidth - 8, 3};
constexpr UINT kFindKey = 'F';
constexpr UINT kFindNextKey = VK_F3;

bool IsHostButton(WPARAM id) { return id >= HOST_BUTTON_FIRST && id <= HOST_BUTTON_LAST; }

}  // namespace

const THostWindow::Button THostWindow::Buttons[] = {
    {kBackId, "Back", 44, &THostWindow::GoBack},
    {kForwardId, "Forward", 78, &THostWindow::GoForward},
    {HOST_BUTTON_COPY, "Copy", 124, &THostWindow::Send, WMU_COPY, 0},
    {HOST_BUTTON_PRINT, "Print", 158, &THostWindow::Send, WMU_PRINT, 0},
    {HOST_BUTTON_ZOOM_IN, "Zoom in", 192, &THostWindow::Send, WMU_ZOOM, 1},
    {HOST_BUTTON_ZOOM_OUT, "Zoom out", 226, &THostWindow::Send, WMU_ZOOM, 0},
    {HOST_BUTTON_ENLARGE, "Enlarge", 260, &THostWindow::ToggleSize, WMU_RESIZE, 0},
    {kBookmarkId, "Bookmark", 306, &THostWindow::CreateBookmark},
};

const THostWindow::Button* THostWindow::FindButton(WPARAM id) {
  for (const Button& b : Buttons) {
    if (b.Id == id) return &b;
  }
  return nullptr;
}

THostWindow::THostWindow(EntryCaller callEntry, std::filesystem::path bookmarkFile,
                         std::filesystem::path sessionFile)
    : TWindow(nullptr, kTitle),
      CallEntry(std::move(callEntry)),
      Bookmarks(std::move(bookmarkFile), BookmarkProblems),
      SessionFile(std::move(sessionFile)) {
  Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = kWidth;
  Attr.H = kHeight;
  SetBkgndColor(kBackground);
  for (const Button& b : Buttons)
    new TButton(this, static_cast<int>(b.Id), b.Text, kButtonX, b.Y, kButtonW, kButtonH);
  Articles = new TArticleList(this, kArticlesPlace.left, kArticlesPlace.top, kArticlesPlace.Width(),
                              kArticlesPlace.Height(), [this](const TArticleList::Entry& article) {
                                Open("article", "number=" + std::to_string(article.Number));
                                // Found by its text: the words found are marked in it, and
                                // the keyboard stays in the list for the next search.
                                if (!article.Found.empty()) OpenFind(article.Found, true, false);
                              });
  FindPanel = new TFindBar(this, kFindPlace.x, kFindPlace.y);
  BookmarkPanel = new TBookmarkList(
      this, kBookmarksPlace.left, kBookmarksPlace.top, kBookmarksPlace.Width(),
      kBookmarksPlace.Height(), [this](int index) { ShowBookmark(index); },
      [this](int index) { RemoveBookmark(index); });
  ShowBookmarks(Bookmarks.Items().empty() ? -1 : 0);
  if (!BookmarkProblems.empty()) {
    SetStatus(BookmarkProblems.front() +
              (BookmarkProblems.size() > 1
                   ? " (and " + std::to_string(BookmarkProblems.size() - 1) + " more)"
                   : ""));
  }
}

THostWindow::~THostWindow() = default;

void THostWindow::SetupWindow() {
  TWindow::SetupWindow();
  // Until an article-media window exists and says which apply, no button has anything to do.
  for (const Button& b : Buttons) EnableButton(static_cast<int>(b.Id), false);
  // The reader may type a title, or Ctrl+F, before anything has been clicked.
  if (Articles) Articles->FocusFilter();
}

LRESULT THostWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= WM_USER) {
    trace::HostMessage(PrivateMessageName(msg), wParam, lParam);
  }
  // The session owns this object: closing the host window asks CanClose and destroys the
  // native window with the windows inside it, but leaves the object to the session.
  if (msg == WM_CLOSE) {
    CloseWindow();
    return 0;
  }
  if (msg == WMU_ENABLEBUTTON) {
    if (IsHostButton(wParam)) EnableButton(static_cast<int>(wParam), lParam != 0);
    return 0;
  }
  if (msg == WM_COMMAND) {
    if (const Button* button = FindButton(LOWORD(wParam))) {
      (this->*button->Action)(*button);
      return 0;
    }
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

bool THostWindow::PreProcessMsg(MSG& msg) {
  if (msg.message == WM_KEYDOWN) {
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    if (msg.wParam == kFindKey && ::GetKeyState(VK_CONTROL) < 0) {
      OpenFind();
      return true;
    }
    if (msg.wParam == kFindNextKey && FindPanel && FindPanel->IsOpen()) {
      FindPanel->Next(shift ? 0 : 1);
      return true;
    }
  }
  return TWindow::PreProcessMsg(msg);
}

ZArticleChildWindow* THostWindow::FindTarget() const {
  if (!::IsWindow(ArticleMedia)) return nullptr;
  const auto control = [](HWND hwnd) {
    return dynamic_cast<ZArticleChildWindow*>(GetWindowPtr(hwnd));
  };
  // The text that has the keyboard, when it is the window's: the innermost text control the
  // focus is in, if the walk up from the focus reaches the window.
  ZArticleChildWindow* focused = nullptr;
  for (HWND h = ::GetFocus(); h; h = ::GetParent(h)) {
    if (h == ArticleMedia) {
      if (focused) return focused;
      break;
    }
    if (!focused) focused = control(h);
  }
  return MainArticleText();
}

ZArticleChildWindow* THostWindow::MainArticleText() const {
  if (!::IsWindow(ArticleMedia)) return nullptr;
  // The first text control that is not inside the media frame, nearest the window first.
  std::vector<HWND> pending = ::GetChildWindows(ArticleMedia);
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const HWND h = pending[next];
    if (GetClassNameOf(h) == "MxMedia") continue;
    if (auto* found = dynamic_cast<ZArticleChildWindow*>(GetWindowPtr(h))) return found;
    const std::vector<HWND> children = ::GetChildWindows(h);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return nullptr;
}

void THostWindow::OpenFind(const std::string& text, bool eachWord, bool takeKeyboard) {
  if (!FindPanel) return;
  if (ZArticleChildWindow* target = FindTarget()) {
    FindPanel->Open(*target, text, eachWord, takeKeyboard);
  } else {
    SetStatus("No article is shown to find in");
  }
}

void THostWindow::Send(const Button& button) { ToArticleMedia(button.Msg, button.WParam); }

void THostWindow::ToggleSize(const Button& button) {
  Send(button);
  SetButtonText(HOST_BUTTON_ENLARGE,
                ToArticleMedia(WMU_GETDISPLAYSTATE) ? "Normal size" : "Enlarge");
}

void THostWindow::GoBack(const Button&) { Revisit(Visits.Back()); }

void THostWindow::GoForward(const Button&) { Revisit(Visits.Forward()); }

LRESULT THostWindow::ToArticleMedia(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!::IsWindow(ArticleMedia)) return 0;
  return ::SendMessage(ArticleMedia, msg, wParam, lParam);
}

void THostWindow::EnableButton(int id, bool enable) {
  if (TWindow* button = ChildWithId(id)) {
    button->EnableWindow(enable);
    button->Invalidate();
  }
}

void THostWindow::SetButtonText(int id, const char* text) {
  if (TWindow* button = ChildWithId(id)) {
    button->SetCaption(text);
    button->Invalidate();
  }
}

void THostWindow::SetStatus(const std::string& text, const std::string& traced) {
  Status = text;
  StatusWindow = ArticleMedia;
  StatusSince = std::chrono::steady_clock::now();
  trace::Status(traced.empty() ? text : traced);
  InvalidateRect(kStatusLine);
}

void THostWindow::SetStatusLifetime(std::chrono::seconds lifetime) {
  StatusLifetime = lifetime;
  RegisterIdle(this, lifetime.count() > 0);
}

bool THostWindow::IdleAction(long) {
  if (!Status.empty() && std::chrono::steady_clock::now() - StatusSince >= StatusLifetime) {
    ClearStatus();
  }
  return false;
}

void THostWindow::ClearStatus() {
  if (Status.empty()) return;
  Status.clear();
  InvalidateRect(kStatusLine);
}

void THostWindow::Paint(TDC& dc, bool, TRect&) {
  dc.FillRect(TRect(0, 0, kWidth, kTitleHeight), TBrush(kTitleStrip));
  TFont font("MS Sans Serif", -14, 0, 0, 0, FW_BOLD);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(TColor::White);
  dc.DrawText(kTitle, -1, TRect(12, 0, kWidth - 12, kTitleHeight),
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.RestoreFont();

  dc.FillRect(kStatusLine, TBrush(kStatusStrip));
  TFont statusFont("MS Sans Serif", -12);
  dc.SelectObject(statusFont);
  dc.SetTextColor(TColor::Black);
  dc.DrawText(
      Status.c_str(), -1,
      TRect(kStatusLine.left + 12, kStatusLine.top, kStatusLine.right - 12, kStatusLine.bottom),
      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.RestoreFont();
}
