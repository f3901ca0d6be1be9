// The window system's own state: window records, the handle table, classes, the queue and the
// input state. Private to the window system; other folders use winapi.h.
//
// Records live in a handle table and are found again by handle after every call into a
// handler, because a handler may destroy any window; a WindowRecord* never outlives the
// statement that looked it up when a handler runs in between.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../gdi/region.h"
#include "../gdi/surface.h"
#include "winapi.h"

namespace win::detail {

struct WindowRecord {
  HWND Handle = 0;
  std::string ClassName;
  std::string Caption;
  DWORD Style = 0;  // WS_VISIBLE and WS_DISABLED are the visible and enabled flags
  DWORD ExStyle = 0;
  TRect Rect;       // parent client coordinates for children, screen for top-level windows
  HWND Parent = 0;  // children only
  HWND Owner = 0;   // top-level windows made with a parent
  int Id = 0;
  std::vector<HWND> Children;  // top of the z-order first
  HCURSOR Cursor = nullptr;
  MessageTarget* Target = nullptr;

  Region Update;  // client coordinates
  bool Erase = false;
  bool InternalPaint = false;
  bool PaintHandled = false;  // BeginPaint ran during the current WM_PAINT
  bool Dying = false;         // off the screen for good: being destroyed
  bool InTeardown = false;    // its WM_DESTROY / WM_NCDESTROY sequence has begun

  // CS_SAVEBITS: the screen pixels under the window while it is shown.
  std::unique_ptr<Surface> SavedBits;
  TRect SavedRect;  // screen
  bool SavedDirty = false;

  bool Visible() const { return (Style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (Style & WS_DISABLED) == 0; }
  bool Transparent() const { return (ExStyle & WS_EX_TRANSPARENT) != 0; }
  bool TopLevel() const { return Parent == 0; }
};

struct ClassRecord {
  std::string Name;
  UINT Style = 0;
  HCURSOR Cursor = nullptr;
  COLORREF Background = 0;
};

struct PointerState {
  POINT Position;
  bool Left = false;
  bool Right = false;
  HWND Hover = 0;  // the window that received the last pointer move
  HWND Capture = 0;
  HCURSOR Shown = nullptr;
};

struct IdleEntry {
  const void* Key = nullptr;
  long Serial = 0;  // tells a handler apart from a later one under the same key
  std::function<bool(long)> Handler;
};

struct System {
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> Windows;
  std::vector<HWND> TopLevel;  // top of the z-order first; owned windows above their owners
  std::unordered_map<std::string, ClassRecord> Classes;
  std::deque<MSG> Queue;
  std::deque<std::function<void()>> Deferred;
  int DeliveryDepth = 0;        // messages being delivered now (sent or dispatched)
  bool DeliveringSent = false;  // the message being handled now came through SendMessage
  PointerState Pointer;
  std::unordered_set<UINT> KeysDown;
  HWND Focus = 0;
  std::unordered_set<HDC> Dcs;  // made by BeginPaint and GetDC, not yet released
  std::vector<IdleEntry> Idle;
  long IdleSerial = 0;
  std::unordered_map<std::string, UINT> PointerReports;  // class name to message (ReportPointerTo)
  HWND NextHandle = 1001;   // handles count up and are never given out twice
  long TreeChanges = 0;     // changes of the window tree and its order (see TreeChanged)
  long LateDeliveries = 0;  // see win::LateDeliveries; Reset keeps the count
};

System& Sys();

// The live record of a handle, or null (0, never made, destroyed).
WindowRecord* Find(HWND hwnd);
// Records leave the table only through these.
void EraseRecord(HWND hwnd);
void ClearRecords();
const ClassRecord* FindClass(const std::string& name);

// Window positions and sizes, and the pointer's position, are kept within +-kCoordinateLimit so
// that no coordinate sum overflows.
constexpr int kCoordinateLimit = 1 << 28;

// A window rectangle from a position and size as callers give them: a negative size is empty,
// and every value is kept within the coordinate limit.
TRect PlacedRect(int x, int y, int width, int height);

// The z-order list a window belongs to: its parent's children or the top-level list.
std::vector<HWND>& Siblings(const WindowRecord& w);
// The parent of a child, the owner of a top-level window.
HWND ParentOrOwner(const WindowRecord& w);
bool IsDescendant(HWND hwnd, HWND ancestor);  // through parents; a window is its own descendant
TPoint ClientOrigin(const WindowRecord& w);   // screen position of the client's top-left
TRect ScreenRect(const WindowRecord& w);
// Visible itself and through every parent, and not being destroyed.
bool ShownOnScreen(const WindowRecord& w);
// Keeps every owned top-level window above the window that owns it.
void NormalizeTopLevelOrder();
// Notes that windows were added to or taken from the tree, or restacked: the paint order is then
// made anew. Every change of TopLevel or of a window's Children calls it.
void TreeChanged();

// Counts a message on the call stack for as long as it lives, so that deferred work never runs
// inside one.
class DeliveryScope {
 public:
  DeliveryScope() { ++Sys().DeliveryDepth; }
  ~DeliveryScope() { --Sys().DeliveryDepth; }
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;
};

// Delivery of one message to a window's procedure (DefWindowProc when it has no target).
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool sent = true);
void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void RunDeferred();

// Every window, back to front: top-level windows from the bottom, each followed by its
// children from the bottom.
std::vector<HWND> PaintOrder();
// What of the window is on the screen (screen coordinates): inside every ancestor, minus
// what covers it, and minus its children when it clips them and clipOwnChildren is set.
Region VisibleRegion(HWND hwnd, bool clipOwnChildren);
// The window's rectangle inside every ancestor's client area (screen coordinates).
Region ClippedArea(HWND hwnd);
// Makes every window repaint what it shows of `area` (screen coordinates).
void InvalidateScreen(const Region& area);
// Invalidation of a whole window and its descendants (a window appears).
void InvalidateTree(HWND hwnd);
// A window is about to be shown or has been shown; CS_SAVEBITS windows keep what is beneath.
void SaveBitsUnder(HWND hwnd);
// A window that showed `area` (screen) has gone from it: puts back its saved pixels when
// they are still good, otherwise invalidates the area beneath.
void Uncover(HWND hwnd, const Region& area);
// Paints every window that needs it among `candidates` (back to front); `dispatch` offers the
// WM_PAINT messages to PreProcessMsg as the message loop does. Returns whether any painted.
bool PaintWindows(const std::vector<HWND>& candidates, bool dispatch);
// Adds to the update region (client coordinates, clipped to the client area).
void AddUpdate(WindowRecord& w, const Region& area, bool erase);
// What `painter` draws over in `area` (screen) has to be painted again by the windows above
// it in paint order that show there.
void InvalidateAbove(HWND painter, const Region& area);
// Drawing by `painter` inside `area` (screen) spoils the saved pixels of the windows above it.
void NoteDrawing(HWND painter, const Region& area);
void DropSavedBits();

// Focus, capture and pointer bookkeeping when windows go away or hide.
void WindowsLeaving(const std::vector<HWND>& leaving, bool destroyed);
void ForgetCursor(HCURSOR cursor);
HCURSOR CursorOf(HWND hwnd);
HCURSOR ArrowCursor();

}  // namespace win::detail
