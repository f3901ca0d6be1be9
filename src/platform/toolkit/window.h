// TWindow: the class library's window object. It owns its child window objects, makes the
// native windows of the whole child tree, and routes messages through response tables.
//
// A class with TWindow as a virtual base constructs it itself, in its most derived class:
//
//   class MxDialog : public MxTransparentWindow {      // MxTransparentWindow: virtual TWindow
//     MxDialog(TWindow* parent)
//         : TWindow(parent, nullptr, nullptr), MxTransparentWindow(parent, 0, 0, "a.bmp", 0) {}
//   };
//
// A handler may delete its own window, its parent, or the window that sent it a command:
// the window procedure touches nothing of a window that is gone when the handler returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../gdi/color.h"
#include "../gdi/geometry.h"
#include "../win/winapi.h"
#include "event_handler.h"
#include "module.h"

class TDC;

struct TWindowAttr {
  DWORD Style = WS_CHILD | WS_VISIBLE;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  int Id = 0;
};

// What TWindow::Create made of a window object: true when its native window stands, otherwise
// why there is none.
struct TCreateResult {
  enum Outcome {
    Created,   // the native window stands, with the object
    NoWindow,  // no native window could be made, or it went during set-up; the object stands
               // without one, its maker's to keep or to delete
    Deleted,   // the object was deleted while its window was made or set up: nothing of it is
               // left to touch
  };
  Outcome What;
  explicit operator bool() const { return What == Created; }
};

class TWindow : public virtual TEventHandler,
                public virtual TStreamableBase,
                public win::MessageTarget {
 public:
  // A child of `parent` (registered in its child list); a top-level window when parent is null.
  TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  // Destroys the native window if it exists and deletes every child window object.
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindowAttr Attr;
  HWND HWindow = 0;
  const char* Title = nullptr;  // points into the window's own copy

  HWND GetHandle() const { return HWindow; }
  operator HWND() const { return HWindow; }
  TWindow* GetParentO() const { return Parent; }
  HWND GetParentH() const { return Parent ? Parent->HWindow : 0; }
  TApplication* GetApplication() const;
  TModule* GetModule() const { return Module; }
  const std::vector<TWindow*>& GetChildren() const { return Children; }
  TWindow* ChildWithId(int id) const;
  int GetId() const { return Attr.Id; }

  // Makes the native window (popup or child by Attr.Style) and runs SetupWindow, which makes
  // the native windows of the children. A child needs its parent's native window. Any handler
  // on the way may delete the object: the result says so, and then nothing of it may be used.
  virtual TCreateResult Create();
  // Makes the native windows of every child object that has none yet.
  bool CreateChildren();
  virtual void SetupWindow();
  virtual void CleanupWindow();
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  bool PreProcessMsg(MSG& msg) override;
  virtual bool CanClose();
  // Asks CanClose and destroys the native window when it agrees; the object stays.
  virtual void CloseWindow(int retVal = 0);
  virtual void Destroy(int retVal = 0);
  // Destroys the native window and deletes the object once the current message is done.
  void ShutDownWindow(int retVal = 0);
  virtual bool IdleAction(long idleCount);

  virtual const char* GetClassName();
  virtual void GetWindowClass(WNDCLASS& wc);

  // Delivers a message to this window synchronously through its window procedure.
  LRESULT HandleMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // The platform's default handling of the message being handled now.
  LRESULT DefaultProcessing();
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  // Native-window operations (no-ops returning false or empty values while there is none).
  bool ShowWindow(int cmd);
  bool IsWindow() const;
  bool IsWindowVisible() const;
  bool EnableWindow(bool enable);
  HWND SetFocus();
  bool BringWindowToTop();
  // Moves the native window, and the attributes with it (before creation only they change).
  bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
  bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags);
  void GetWindowRect(TRect& rect) const;
  TRect GetWindowRect() const;
  TRect GetClientRect() const;
  void ScreenToClient(TPoint& point) const;
  void ClientToScreen(TPoint& point) const;
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void UpdateWindow();
  bool RedrawWindow(const TRect* rect, const Region* region, UINT flags);
  void SetCaption(const char* title);
  void SetBkgndColor(TColor color) { BkgndColor = color; }
  TColor GetBkgndColor() const { return BkgndColor; }
  // Gives the window its own cursor: a resource of `module`, or a standard cursor id when
  // module is null (IDC_ARROW).
  bool SetCursor(TModule* module, const char* resName);
  bool SetCursor(TModule* module, int resId);

  // Handlers of the table below; derived tables may route to them.
  void EvSetFocus(HWND lostFocus);
  void EvKillFocus(HWND gainFocus);
  void EvShowWindow(bool show, uint status);
  void EvSize(uint sizeType, TSize& size);
  void EvDestroy();
  void EvClose();
  void EvPaint();
  bool EvEraseBkgnd(HDC dc);

  // Looks up the window object of a handle; with an application given, only one of that
  // application. Null for 0, a dead handle, or a native window without an object.
  friend TWindow* GetWindowPtr(HWND hwnd, const TApplication* app);

 protected:
  void AttachHandle(HWND hwnd) override;

 private:
  friend class TWindowTracker;

  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  void ReportHandlerFailure(UINT msg, const char* why) const;
  bool UseCursor(HCURSOR cursor);

  TWindow* Parent = nullptr;
  TModule* Module = nullptr;
  std::string TitleText;
  std::vector<TWindow*> Children;
  TColor BkgndColor = TColor::None;  // None: the class background; Transparent: never erased
  HCURSOR Cursor = nullptr;
  const MSG* CurrentMessage = nullptr;
  // Trackers hold weak references to it; it expires as the object's destruction begins.
  std::shared_ptr<TWindow*> Life = std::make_shared<TWindow*>(this);

  DECLARE_RESPONSE_TABLE(TWindow);
};

// Watches a window object across calls that may delete it (a handler, a deferred step). A
// window counts as deleted from the start of TWindow's destructor.
class TWindowTracker {
 public:
  explicit TWindowTracker(TWindow* window) : Window(window ? window->Life : nullptr) {}
  bool Deleted() const { return Window.expired(); }
  // The window, or null once its deletion has begun.
  TWindow* Get() const {
    const auto alive = Window.lock();
    return alive ? *alive : nullptr;
  }

 private:
  std::weak_ptr<TWindow*> Window;
};

TWindow* GetWindowPtr(HWND hwnd, const TApplication* app = nullptr);

// Makes the native window of a window object that its caller has just made with new and keeps
// nowhere else (an entry point's window, a dialog, a viewer): the object, standing with its
// native window; otherwise null, and the object is gone: deleted here when it has no native
// window, or already deleted during set-up.
template <class T>
T* CreateOrDiscard(T* window) {
  if (!window) return nullptr;
  const TCreateResult made = window->Create();
  if (made.What == TCreateResult::NoWindow) delete window;
  return made ? window : nullptr;
}
