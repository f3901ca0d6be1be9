// The window system: native windows, the message queue and loop, input, focus, capture and
// painting into the screen framebuffer. Functions keep the platform's names and meanings.
//
// Handles count up from 1001 and are never given out twice; every function takes a dead handle
// as no window. The loop offers each queued message to PreProcessMsg of its window and then of
// each parent (the owner, for a top-level window), and runs deferred work after each message
// once no message is being delivered. Where this system chooses for itself, the implementation
// file of the area says so at its top: input.cpp (pointer, leave, focus), paint.cpp and
// invalidation.cpp (painting order and clipping), saved_bits.cpp (CS_SAVEBITS).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cursor.h"
#include "wintypes.h"

namespace win {

// The object that receives a native window's messages (the class library's window object).
class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // Called once the native window exists, before any message reaches it.
  virtual void AttachHandle(HWND hwnd) = 0;
  // The window procedure: every message sent or dispatched to the window arrives here.
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  // Offered every queued message for this window or one of its descendants before it is
  // dispatched; true swallows it.
  virtual bool PreProcessMsg(MSG& msg) = 0;
};

}  // namespace win

struct WNDCLASS {
  UINT style = 0;
  HCURSOR hCursor = nullptr;
  COLORREF background = 0xFE000000u;  // TColor::Transparent: no erasing by the default handler
  const char* lpszClassName = nullptr;
};

bool RegisterClass(const WNDCLASS& wc);
bool GetClassInfo(const char* className, WNDCLASS* wc);

// Makes a native window; `target` must outlive it. For a child (WS_CHILD) x and y are in the
// parent's client coordinates; for a popup (WS_POPUP) in screen coordinates, with `parent` as its
// owner. Sends WM_CREATE; a visible window is invalidated. Returns 0 when the class is unknown or
// the parent handle is dead.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* caption, DWORD style, int x,
                    int y, int width, int height, HWND parent, int id, win::MessageTarget* target);
// Destroys the window and its descendants (and the popups it owns): WM_DESTROY and then
// WM_NCDESTROY to each, children first. The handle is never used again.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
win::MessageTarget* GetWindowTarget(HWND hwnd);
// The window's object is going away before its window does: no message reaches it again.
void ReleaseWindowTarget(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// True while the message being handled came through SendMessage (or was sent by the window
// system itself), false while it came through the queue.
bool InSendMessage();
// Delivers one message: PreProcessMsg of the target and its ancestors, then the target.
void DispatchMessage(const MSG& msg);

// Tree and attributes.
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a popup
int GetDlgCtrlID(HWND hwnd);
DWORD GetWindowStyle(HWND hwnd);
DWORD GetWindowExStyle(HWND hwnd);
void SetWindowStyle(HWND hwnd, DWORD style);
void SetWindowExStyle(HWND hwnd, DWORD exStyle);
std::string GetClassNameOf(HWND hwnd);
std::string GetWindowTextOf(HWND hwnd);
bool SetWindowText(HWND hwnd, const char* text);
// Children of hwnd (all top-level windows when 0), top of the z-order first.
std::vector<HWND> GetChildWindows(HWND hwnd);

// Visibility, z-order and geometry.
bool ShowWindow(HWND hwnd, int cmd);  // returns whether the window was visible before
bool IsWindowVisible(HWND hwnd);      // visible itself and all its ancestors
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
bool BringWindowToTop(HWND hwnd);
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
bool GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
bool GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, width, height)
bool ScreenToClient(HWND hwnd, POINT* point);
bool ClientToScreen(HWND hwnd, POINT* point);
// The deepest visible, enabled-or-not window at a screen point, popups first; 0 for none.
HWND WindowFromPoint(POINT point);
int GetSystemMetrics(int index);

// Pointer, capture, focus and cursor.
bool GetCursorPos(POINT* point);
// Negative (the high bit set) while the key or mouse button (VK_LBUTTON, VK_RBUTTON) is down.
short GetKeyState(int vk);
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);  // WM_KILLFOCUS to the old, WM_SETFOCUS to the new; returns the old
HWND GetFocus();
// A window's own cursor, shown while the pointer is over it (0 falls back to its class cursor).
void SetWindowCursor(HWND hwnd, HCURSOR cursor);
HCURSOR GetWindowCursor(HWND hwnd);

// Painting.
bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase);  // null rect: the client area
bool ValidateRect(HWND hwnd, const RECT* rect);
bool UpdateWindow(HWND hwnd);
bool RedrawWindow(HWND hwnd, const RECT* rect, const Region* region, UINT flags);
bool GetUpdateRect(HWND hwnd, RECT* rect, bool erase);

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = 0;
  RECT rcPaint;
};
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A device context on the client area (clipped to what is visible of it); GetDC(0) is the whole
// screen. Release with ReleaseDC.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// This system's own: the colour that the screen showed at a point (screen coordinates) beneath
// a window of a CS_SAVEBITS class before the window covered it, from the bits saved for it;
// the screen's colour now where no bits are saved; CLR_INVALID off the screen (saved_bits.cpp).
COLORREF GetPixelBeneath(HWND hwnd, POINT screenPoint);

namespace win {

// Host side: the screen, input injection, the message loop and idle time.
Surface& Screen();
void SetScreenSize(int width, int height);

void InjectMouseMove(int x, int y);  // screen coordinates, kept within +-2^28
// `doubleClick`: the press is the second of a double click.
void InjectMouseButton(bool left, bool down, bool doubleClick = false);
// A turn of the wheel: WHEEL_DELTA a notch, positive away from the user.
void InjectMouseWheel(int delta);
void InjectKey(UINT vk, bool down);
void InjectChar(UINT ch);

// Pointer reports: from now on every shown window of the class hears of each pointer move that
// is not over it (nor over one of its children), by `message` posted to it with the MK_ key
// state in wParam and the pointer's screen position in lParam (x in the low word, y in the high
// word). Message 0 ends the class's reports. Reset forgets them all (input.cpp).
void ReportPointerTo(const std::string& className, UINT message);

// Takes the next queued message and delivers it; false when the queue was empty.
bool PumpOne();
// Delivers messages until the queue is empty, then paints every window that needs it and
// runs the deferred work (see Defer).
void PumpMessages();
bool QueueEmpty();

// Runs `work` once the message being delivered now is done (deleting a window object that is
// still on the call stack, for example).
void Defer(std::function<void()> work);

// Idle time: each registered handler gets its count; returns whether any wants more.
void AddIdleHandler(const void* key, std::function<bool(long idleCount)> handler);
void RemoveIdleHandler(const void* key);
bool RunIdle(long idleCount);

// Lines describing the window tree under hwnd (all top-level windows when 0), indented by depth:
// handle, class, caption, rectangle in screen coordinates, visibility.
std::string DescribeTree(HWND hwnd);

// Forgets every window and message (tests): destroys all windows, empties the queue, and
// forgets the pointer reports.
void Reset();

// Messages delivered to a window after its destruction began, other than those of its own
// teardown (WM_DESTROY, WM_NCDESTROY, the focus leaving it), since the program started. Tests
// read it to see that nothing is sent to a window that is going away.
long LateDeliveries();

}  // namespace win
