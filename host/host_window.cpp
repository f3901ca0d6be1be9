#include "host_window.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "article_list.h"
#include "bookmark_list.h"
#include "find_bar.h"
#include "keys_panel.h"
#include "message_names.h"
#include "platform/artctl/article_child_window.h"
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
constexpr UINT kFindNextKey = VK_F3;

// The keys that other windows take, for the panel of keys after the host's own.
const TKeysPanel::Line kOtherKeys[] = {
    {"F3, Shift+F3", "The next and the previous place found"},
    {"Tab, Shift+Tab", "The next and the previous control"},
    {"Space, Enter", "Press the button that has the keyboard"},
    {"Space, Up, Down", "On a media button: its menu, stepped; Enter chooses"},
    {"Escape", "Close the find field, a list, a menu or a dialog"},
    {"Page Up, Page Down", "The article text's page before and after"},
    {"Up, Down, Home, End", "Move in a list; Enter opens, Delete removes"},
    {"Enter in the box", "Search the work's text; Enter again opens"},
    {"The wheel", "Page the article text under it, scroll a list"},
    {"Drag, Shift+click", "Select text of the article"},
    {"Double click", "Select a word of the article"},
    {"F11", "Fill the screen, and back"},
};

// The windows that take the keyboard by Tab: tab stops that are shown and enabled, with their
// parents, in the order of the window tree, each window's children in the order they were made
// (the bottom of the z-order first).
void CollectTabStops(HWND window, std::vector<HWND>& all, std::vector<bool>& stops) {
  const std::vector<HWND> children = ::GetChildWindows(window);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const HWND child = *it;
    if (!::IsWindowVisible(child) || !::IsWindowEnabled(child)) continue;
    all.push_back(child);
    stops.push_back((::GetWindowStyle(child) & WS_TABSTOP) != 0);
    CollectTabStops(child, all, stops);
  }
}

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

struct THostWindow::Shortcut {
  UINT Key;
  UINT Modifier;  // held with it: 0, VK_CONTROL or VK_MENU
  WPARAM Button;  // pressed by the key, or 0 for the action
  void (THostWindow::*Action)();
  const char* Keys;  // as the panel of keys names them
  const char* Does;
};

const THostWindow::Shortcut THostWindow::Shortcuts[] = {
    {VK_LEFT, VK_MENU, kBackId, nullptr, "Alt+Left", "Back to the window shown before"},
    {VK_RIGHT, VK_MENU, kForwardId, nullptr, "Alt+Right", "Forward again"},
    {'C', VK_CONTROL, 0, &THostWindow::CopyKey, "Ctrl+C",
     "Copy the text selected, else as the Copy button"},
    {'P', VK_CONTROL, HOST_BUTTON_PRINT, nullptr, "Ctrl+P", "Print, as the Print button"},
    {'D', VK_CONTROL, kBookmarkId, nullptr, "Ctrl+D", "Bookmark what is shown"},
    {'L', VK_CONTROL, 0, &THostWindow::FilterKey, "Ctrl+L", "To the box of the list of articles"},
    {'F', VK_CONTROL, 0, &THostWindow::FindKey, "Ctrl+F", "Find in the article text"},
    {VK_F1, 0, 0, &THostWindow::KeysKey, "F1", "This list of keys"},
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
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    for (const Shortcut& s : Shortcuts) {
      if (s.Key != msg.wParam || control != (s.Modifier == VK_CONTROL) ||
          alt != (s.Modifier == VK_MENU)) {
        continue;
      }
      if (s.Button) {
        Press(s.Button);
      } else {
        (this->*s.Action)();
      }
      return true;
    }
    if (msg.wParam == kFindNextKey && FindPanel && FindPanel->IsOpen()) {
      FindPanel->Next(shift ? 0 : 1);
      return true;
    }
    if (msg.wParam == VK_TAB && !control && !alt) {
      MoveKeyboard(shift);
      return true;
    }
  }
  // Tab's character goes with the key.
  if (msg.message == WM_CHAR && msg.wParam == '\t') return true;
  return TWindow::PreProcessMsg(msg);
}

void THostWindow::Press(WPARAM id) {
  const Button* button = FindButton(id);
  TWindow* control = ChildWithId(static_cast<int>(id));
  if (button && control && ::IsWindowEnabled(control->GetHandle()))
    (this->*button->Action)(*button);
}

void THostWindow::CopyKey() {
  ZArticleChildWindow* text = FindTarget();
  if (text && text->HasSelection()) {
    text->CopySelection();
  } else {
    Press(HOST_BUTTON_COPY);
  }
}

void THostWindow::FilterKey() {
  if (!Articles) return;
  Articles->FocusFilter();
  // What is typed then replaces what the box held.
  ::SendMessage(::GetFocus(), EM_SETSEL, 0, -1);
}

void THostWindow::FindKey() { OpenFind(); }

void THostWindow::KeysKey() {
  if (KeysPanel) {
    KeysPanel->ShutDownWindow();
    return;
  }
  std::vector<TKeysPanel::Line> lines;
  for (const Shortcut& s : Shortcuts) lines.push_back({s.Keys, s.Does});
  lines.insert(lines.end(), std::begin(kOtherKeys), std::end(kOtherKeys));
  KeysPanel = new TKeysPanel(this, std::move(lines));
  KeysPanel->Create();
}

void THostWindow::MoveKeyboard(bool back) {
  // Round the popup that has the keyboard (a dialog), else round the host window.
  HWND root = HWindow;
  for (HWND h = ::GetFocus(); h && h != HWindow; h = ::GetParent(h)) {
    if (!(::GetWindowStyle(h) & WS_CHILD)) {
      root = h;
      break;
    }
  }
  std::vector<HWND> all;
  std::vector<bool> stops;
  CollectTabStops(root, all, stops);
  const int count = static_cast<int>(all.size());
  if (count == 0) return;
  // From where the keyboard is: the focus, or the nearest of its parents in the order.
  int at = back ? 0 : -1;
  for (HWND h = ::GetFocus(); h && h != root; h = ::GetParent(h)) {
    const auto found = std::find(all.begin(), all.end(), h);
    if (found != all.end()) {
      at = static_cast<int>(found - all.begin());
      break;
    }
  }
  for (int step = 1; step <= count; ++step) {
    const int next = ((at + (back ? -step : step)) % count + count) % count;
    if (stops[static_cast<std::size_t>(next)]) {
      ::SetFocus(all[static_cast<std::size_t>(next)]);
      return;
    }
  }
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
