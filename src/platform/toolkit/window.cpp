/*
 * Ties a C++ window object to its native window and routes that window's messages to handlers.
 * Create makes the native window and SetupWindow then creates the children; afterwards messages
 * enter at HandleMessage, and WindowProc finds a table entry or falls back to DefaultProcessing.
 * Handlers may delete the very object they run on, so code that calls out holds a TWindowTracker
 * and touches no member once Deleted() is true. HWindow is 0 while there is no native window, and
 * the wrappers test it before calling the system.
 */
#include "window.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "../win/trace.h"
#include "../win/trace_lines.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(TWindow, TEventHandler)
  EV_WM_PAINT,
  EV_WM_ERASEBKGND,
  EV_WM_CLOSE,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
  EV_WM_SHOWWINDOW,
  EV_WM_SIZE,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;
// clang-format on

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Module(module) {
  SetCaption(title);
  // From here on the parent owns this window: its destructor deletes whatever is still in
  // Children.
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  // The object is no longer whole: from here on every reference to it reads null, and no
  // message reaches it, not even those of its own window's teardown (nor the rest of a
  // teardown already under way, when a handler on the way deleted it).
  Life.reset();
  if (HWindow) ::ReleaseWindowTarget(HWindow);
  // The native windows of the whole subtree go first, while the children's objects are whole.
  if (HWindow) ::DestroyWindow(HWindow);
  // Cleared by hand, since the released window no longer brings WM_NCDESTROY to WindowProc, which
  // otherwise does it.
  HWindow = 0;
  while (!Children.empty()) delete Children.back();
  // Also what lets a parent's deletion loop advance: each deleted child takes itself off the list,
  // so back() is a new one each time.
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

// The topmost window decides: a window with a parent never looks at its own Module.
TApplication* TWindow::GetApplication() const {
  if (Parent) return Parent->GetApplication();
  if (auto* app = dynamic_cast<TApplication*>(Module)) return app;
  return TApplication::Current();
}

// Searches direct children only; with duplicate ids the one added first wins.
TWindow* TWindow::ChildWithId(int id) const {
  const auto it = std::find_if(Children.begin(), Children.end(),
                               [id](const TWindow* child) { return child->GetId() == id; });
  return it == Children.end() ? nullptr : *it;
}

TCreateResult TWindow::Create() {
  // Calling it again is harmless: an existing native window counts as created.
  if (HWindow) return {TCreateResult::Created};
  const HWND parent = GetParentH();
  // A child needs its parent's native window; a popup may go without an owner.
  if (Parent && !parent && !(Attr.Style & WS_POPUP)) return {TCreateResult::NoWindow};

  const char* className = GetClassName();
  // Only the first window of a class name registers it, so GetWindowClass is not asked again while
  // that name is known.
  if (WNDCLASS known; !::GetClassInfo(className, &known)) {
    WNDCLASS wc;
    GetWindowClass(wc);
    wc.lpszClassName = className;
    ::RegisterClass(wc);
  }
  // The window's first messages reach its handlers, which may delete it.
  const TWindowTracker self(this);
  const HWND made = ::CreateWindowEx(Attr.ExStyle, className, Title ? Title : "", Attr.Style,
                                     Attr.X, Attr.Y, Attr.W, Attr.H, parent, Attr.Id, this);
  if (self.Deleted()) return {TCreateResult::Deleted};
  if (!made) return {TCreateResult::NoWindow};
  SetupWindow();
  if (self.Deleted()) return {TCreateResult::Deleted};
  // HWindow is read again because a handler run by SetupWindow may have destroyed the native
  // window while leaving the object alive.
  return {HWindow ? TCreateResult::Created : TCreateResult::NoWindow};
}

bool TWindow::CreateChildren() {
  const TWindowTracker self(this);
  const std::vector<TWindow*> children = Children;  // creating one may add or remove others
  bool ok = true;
  for (TWindow* child : children) {
    if (self.Deleted()) return false;
    // The copied pointer may belong to a child deleted meanwhile, so it is looked up in the live
    // list before it is used. The tracker comes first, because that list is itself a member.
    if (std::find(Children.begin(), Children.end(), child) == Children.end()) continue;
    // One failure makes the result false, but the remaining children are still created.
    if (!child->HWindow && !child->Create()) ok = false;
  }
  return ok;
}

void TWindow::AttachHandle(HWND hwnd) {
  HWindow = hwnd;
  // A cursor chosen before the native window existed takes effect here.
  if (Cursor) ::SetWindowCursor(hwnd, Cursor);
}

// An override must call this one, or the children get no native windows.
void TWindow::SetupWindow() { CreateChildren(); }

void TWindow::CleanupWindow() {}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::PreProcessMsg(MSG&) { return false; }

// Each child asks its own children in turn; the first refusal ends the search, and a window
// without children agrees.
bool TWindow::CanClose() {
  const std::vector<TWindow*> children = Children;
  return std::all_of(children.begin(), children.end(),
                     [](TWindow* child) { return child->CanClose(); });
}

void TWindow::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TWindow::Destroy(int) {
  if (!HWindow) return;
  const TWindowTracker self(this);
  ::DestroyWindow(HWindow);
  // The teardown's handlers may have deleted the object, in which case even this assignment would
  // write to freed memory.
  if (!self.Deleted()) HWindow = 0;
}

void TWindow::ShutDownWindow(int retVal) {
  const TWindowTracker self(this);
  Destroy(retVal);
  if (self.Deleted()) return;
  // Deletion waits because this may run inside one of the window's own handlers, such as EvClose.
  // The lambda keeps a tracker instead of a raw pointer: if the object is deleted first, Get()
  // yields null and the delete does nothing.
  win::Defer([self] { delete self.Get(); });
}

bool TWindow::IdleAction(long) { return false; }

const char* TWindow::GetClassName() { return "TWindow"; }

void TWindow::GetWindowClass(WNDCLASS& wc) {
  // Without CS_DBLCLKS the window would get no double-click messages.
  wc.style = CS_DBLCLKS;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.background = TColor::White;
}

LRESULT TWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return WindowProc(msg, wParam, lParam);
}

LRESULT TWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  const TWindowTracker self(this);
  MSG current;
  current.hwnd = HWindow;
  current.message = msg;
  current.wParam = wParam;
  current.lParam = lParam;
  // Handlers can cause further messages to the same window, so the outer message is kept and put
  // back afterwards; DefaultProcessing would otherwise forward the wrong one.
  const MSG* outer = CurrentMessage;
  CurrentMessage = &current;

  LRESULT result = 0;
  // An exception ends the handler that raised it, never the message loop.
  try {
    // Runs before the lookup, so cleanup happens even if a derived table handles WM_DESTROY
    // without calling the base.
    if (msg == WM_DESTROY) CleanupWindow();
    TEventInfo info;
    info.Msg = msg;
    info.Id = msg == WM_COMMAND ? LOWORD(wParam) : 0;
    result = Find(info) ? Dispatch(info, wParam, lParam) : DefaultProcessing();
  } catch (const std::exception& e) {
    // After a failure the result remains 0.
    ReportHandlerFailure(msg, e.what());
  }

  // A deleted object has no state left to restore, so this check must precede the two lines below
  // it.
  if (self.Deleted()) return result;
  CurrentMessage = outer;
  // WM_NCDESTROY is a window's last message, so the handle stays usable for every earlier step of
  // the teardown.
  if (msg == WM_NCDESTROY) HWindow = 0;
  return result;
}

void TWindow::ReportHandlerFailure(UINT msg, const char* why) const {
  const std::string line = trace::HandlerException(why, HWindow, msg);
  if (trace::Enabled()) {
    trace::Line(line);
  } else {
    std::cerr << line << '\n';
  }
}

// Forwards the message as it arrived, taken from CurrentMessage, so handlers need not pass it on
// and changes to their own arguments have no effect here. Outside message handling it returns 0.
LRESULT TWindow::DefaultProcessing() {
  if (!CurrentMessage || !HWindow) return 0;
  return ::DefWindowProc(HWindow, CurrentMessage->message, CurrentMessage->wParam,
                         CurrentMessage->lParam);
}

LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return HWindow ? ::SendMessage(HWindow, msg, wParam, lParam) : 0;
}

bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return HWindow && ::PostMessage(HWindow, msg, wParam, lParam);
}

// In these wrappers, false can mean either that there is no native window or that the system call
// returned false.
bool TWindow::ShowWindow(int cmd) { return HWindow && ::ShowWindow(HWindow, cmd); }
bool TWindow::IsWindow() const { return HWindow && ::IsWindow(HWindow); }
bool TWindow::IsWindowVisible() const { return HWindow && ::IsWindowVisible(HWindow); }
bool TWindow::EnableWindow(bool enable) { return HWindow && ::EnableWindow(HWindow, enable); }
HWND TWindow::SetFocus() { return HWindow ? ::SetFocus(HWindow) : 0; }
bool TWindow::BringWindowToTop() { return HWindow && ::BringWindowToTop(HWindow); }

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
  // When the system refuses the move, Attr keeps the old position and size.
  if (HWindow && !::MoveWindow(HWindow, x, y, w, h, repaint)) return false;
  // The attributes follow: before creation they are where the window will be made, after it
  // where it stands now.
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  return true;
}

bool TWindow::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags) {
  return HWindow && ::SetWindowPos(HWindow, insertAfter, x, y, w, h, flags);
}

void TWindow::GetWindowRect(TRect& rect) const {
  RECT r;
  // A missing window or a failed call gives an empty rectangle, so r is never read unset.
  rect = HWindow && ::GetWindowRect(HWindow, &r) ? TRect(r) : TRect();
}

TRect TWindow::GetWindowRect() const {
  TRect rect;
  GetWindowRect(rect);
  return rect;
}

TRect TWindow::GetClientRect() const {
  RECT r;
  return HWindow && ::GetClientRect(HWindow, &r) ? TRect(r) : TRect();
}

void TWindow::ScreenToClient(TPoint& point) const {
  if (HWindow) ::ScreenToClient(HWindow, &point);
}

void TWindow::ClientToScreen(TPoint& point) const {
  if (HWindow) ::ClientToScreen(HWindow, &point);
}

void TWindow::Invalidate(bool erase) {
  if (HWindow) ::InvalidateRect(HWindow, nullptr, erase);
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (HWindow) ::InvalidateRect(HWindow, &rect, erase);
}

void TWindow::UpdateWindow() {
  if (HWindow) ::UpdateWindow(HWindow);
}

bool TWindow::RedrawWindow(const TRect* rect, const Region* region, UINT flags) {
  return HWindow && ::RedrawWindow(HWindow, rect, region, flags);
}

void TWindow::SetCaption(const char* title) {
  std::string text = title ? title : "";  // title may point into TitleText
  TitleText = std::move(text);
  // Title points into TitleText, so it is set only after the assignment, which may move the
  // characters. A null title keeps Title null, and Create then passes an empty string.
  Title = title ? TitleText.c_str() : nullptr;
  if (HWindow) ::SetWindowText(HWindow, TitleText.c_str());
}

bool TWindow::SetCursor(TModule* module, const char* resName) {
  // Without a module the name is looked up among the system's own cursors.
  return UseCursor(module ? module->LoadCursor(resName) : ::LoadCursor(nullptr, resName));
}

bool TWindow::SetCursor(TModule* module, int resId) {
  return UseCursor(::LoadCursor(module ? module->GetInstance() : nullptr, resId));
}

bool TWindow::UseCursor(HCURSOR cursor) {
  // A cursor that could not be loaded leaves the earlier one in place.
  if (!cursor) return false;
  Cursor = cursor;
  if (HWindow) ::SetWindowCursor(HWindow, Cursor);
  return true;
}

void TWindow::EvSetFocus(HWND) { DefaultProcessing(); }
void TWindow::EvKillFocus(HWND) { DefaultProcessing(); }
void TWindow::EvShowWindow(bool, uint) { DefaultProcessing(); }
void TWindow::EvSize(uint, TSize&) { DefaultProcessing(); }
void TWindow::EvDestroy() { DefaultProcessing(); }

void TWindow::EvClose() {
  // The default handling is not called: ShutDownWindow destroys the native window and also deletes
  // the object later. If any child refuses, nothing happens.
  if (CanClose()) ShutDownWindow();
}

// Returns null for a zero handle, for a window whose target is no TWindow, and for one of another
// application; a null app accepts any application.
TWindow* GetWindowPtr(HWND hwnd, const TApplication* app) {
  if (!hwnd) return nullptr;
  auto* window = dynamic_cast<TWindow*>(::GetWindowTarget(hwnd));
  if (!window || (app && window->GetApplication() != app)) return nullptr;
  return window;
}
