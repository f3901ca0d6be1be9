// The handle table, window classes and the questions about a window's place in the tree.
#include <algorithm>
#include <array>
#include <map>

#include "window_system.h"

namespace win::detail {

// Holds the single System object and answers questions about windows by handle. Find keeps a small
// cache in front of the handle table, and EraseRecord and ClearRecords empty both together, so no
// cached pointer outlives its record. Position and visibility are worked out by climbing the
// Parent links, while Owner links feed GetParent and the stacking that NormalizeTopLevelOrder
// restores. The handle queries at the end return zero, null, false or an empty value for a dead
// handle.
System& Sys() {
  static System* system = [] {
    auto* made = new System;  // never destroyed: handlers may run while statics go away
    made->Pointer.Shown = ArrowCursor();
    return made;
  }();
  return *system;
}

namespace {

// The records found last, by the low bits of their handles: painting looks the same windows up
// again and again. A record leaves the table with its window (EraseRecord, ClearRecords).
struct FoundRecord {
  HWND Handle = 0;
  WindowRecord* Record = nullptr;
};
// Handles count up, so any 256 in a row fall into different slots; 1001 and 1257 share slot 233
// and push each other out.
constexpr std::size_t kFoundSlots = 256;

std::array<FoundRecord, kFoundSlots>& Found() {
  static std::array<FoundRecord, kFoundSlots> found;
  return found;
}

}  // namespace

WindowRecord* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  FoundRecord& slot = Found()[hwnd % kFoundSlots];
  // The full handle is compared, because handles 256 apart use the same slot.
  if (slot.Handle == hwnd) return slot.Record;
  const auto& windows = Sys().Windows;
  const auto it = windows.find(hwnd);
  // A miss is not remembered, so a handle given out later is not taken for dead.
  if (it == windows.end()) return nullptr;
  // The raw pointer stays good when the table grows, because the table holds each record through a
  // unique_ptr.
  slot = {hwnd, it->second.get()};
  return slot.Record;
}

void EraseRecord(HWND hwnd) {
  // Find returns a cached pointer without asking the table, so the slot must go with the record. A
  // slot now held by another handle is left alone.
  if (FoundRecord& slot = Found()[hwnd % kFoundSlots]; slot.Handle == hwnd) slot = {};
  Sys().Windows.erase(hwnd);
}

void ClearRecords() {
  Found().fill({});
  Sys().Windows.clear();
}

const ClassRecord* FindClass(const std::string& name) {
  const auto it = Sys().Classes.find(name);
  return it == Sys().Classes.end() ? nullptr : &it->second;
}

TRect PlacedRect(int x, int y, int width, int height) {
  // A width of -20 becomes 0, so the rectangle is empty at x. The largest right edge is 2^28 +
  // 2^28 = 2^29, which fits an int.
  const auto keep = [](int v, int low) { return std::clamp(v, low, kCoordinateLimit); };
  const int left = keep(x, -kCoordinateLimit);
  const int top = keep(y, -kCoordinateLimit);
  return TRect(left, top, left + keep(width, 0), top + keep(height, 0));
}

std::vector<HWND>& Siblings(const WindowRecord& w) {
  // A top-level window has Parent 0, which Find answers with null. The reference points into the
  // parent's record, so it must not be kept across a call that may destroy the parent.
  if (WindowRecord* parent = Find(w.Parent)) return parent->Children;
  return Sys().TopLevel;
}

HWND ParentOrOwner(const WindowRecord& w) { return w.Parent ? w.Parent : w.Owner; }

bool IsDescendant(HWND hwnd, HWND ancestor) {
  for (const WindowRecord* w = Find(hwnd); w; w = Find(w->Parent)) {
    if (w->Handle == ancestor) return true;
  }
  return false;
}

TPoint ClientOrigin(const WindowRecord& w) {
  TPoint origin = w.Rect.TopLeft();
  // Positions add up along the parents: a child at (10, 5) in a window at (100, 50) starts at
  // (110, 55). No frame is added, so client area and window rectangle coincide.
  for (const WindowRecord* p = Find(w.Parent); p; p = Find(p->Parent)) {
    origin = origin + p->Rect.TopLeft();
  }
  return origin;
}

TRect ScreenRect(const WindowRecord& w) {
  const TPoint origin = ClientOrigin(w);
  return TRect(origin, w.Rect.Size());
}

bool ShownOnScreen(const WindowRecord& w) {
  for (const WindowRecord* p = &w; p; p = Find(p->Parent)) {
    // A dying parent hides its descendants even before they are marked themselves.
    if (!p->Visible() || p->Dying) return false;
  }
  return true;
}

namespace {

// The top-level window under which the owner of `w` lives; 0 for a window without owner.
HWND OwnerRoot(const WindowRecord& w) {
  // The owner may itself be a child, but only top-level windows share this z-order, so the search
  // climbs to its top-level ancestor.
  const WindowRecord* owner = Find(w.Owner);
  while (owner && owner->Parent) owner = Find(owner->Parent);
  return owner ? owner->Handle : 0;
}

}  // namespace

// Rebuilds the list from the bottom. An owned window met before its owner's root waits and is
// placed right above that root; others keep their relative order. With 1002 owned by 1001 and the
// list 1001, 1002 (top first), 1002 waits, 1001 is placed, then 1002, giving 1002, 1001.
void NormalizeTopLevelOrder() {
  std::vector<HWND>& order = Sys().TopLevel;
  std::vector<HWND> bottomUp;
  std::map<HWND, std::vector<HWND>> waiting;  // owned windows whose owner is not placed yet
  const auto place = [&](HWND hwnd, auto& self) -> void {
    bottomUp.push_back(hwnd);
    const auto it = waiting.find(hwnd);
    if (it == waiting.end()) return;
    // Moved out and erased before the recursion, which changes the map itself when owned windows
    // own others.
    const std::vector<HWND> owned = std::move(it->second);
    waiting.erase(it);
    for (const HWND o : owned) self(o, self);
  };
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const WindowRecord* w = Find(*it);
    const HWND root = w ? OwnerRoot(*w) : 0;
    // A window whose owner chain leads back to itself must not wait for itself.
    if (root && root != *it &&
        std::find(bottomUp.begin(), bottomUp.end(), root) == bottomUp.end()) {
      waiting[root].push_back(*it);
    } else {
      place(*it, place);
    }
  }
  // Windows whose root never came up go on top; otherwise they would drop out of TopLevel.
  for (auto& [root, owned] : waiting) {
    for (const HWND o : owned) bottomUp.push_back(o);
  }
  order.assign(bottomUp.rbegin(), bottomUp.rend());
  TreeChanged();
}

void TreeChanged() { ++Sys().TreeChanges; }

}  // namespace win::detail

using win::detail::Find;
using win::detail::Sys;

bool RegisterClass(const WNDCLASS& wc) {
  if (!wc.lpszClassName || !*wc.lpszClassName) return false;
  win::detail::ClassRecord record{wc.lpszClassName, wc.style, wc.hCursor, wc.background};
  // A name already registered keeps its first record, and the call returns false.
  return Sys().Classes.emplace(record.Name, record).second;
}

bool GetClassInfo(const char* className, WNDCLASS* wc) {
  const win::detail::ClassRecord* found = className ? win::detail::FindClass(className) : nullptr;
  if (!found) return false;
  if (wc) {
    wc->style = found->Style;
    wc->hCursor = found->Cursor;
    wc->background = found->Background;
    // Points into the stored class record, so it is good only while the class stays registered.
    wc->lpszClassName = found->Name.c_str();
  }
  return true;
}

bool IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

win::MessageTarget* GetWindowTarget(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? w->Target : nullptr;
}

void ReleaseWindowTarget(HWND hwnd) {
  // The window itself stays; Deliver then uses DefWindowProc for it.
  if (auto* w = Find(hwnd)) w->Target = nullptr;
}

HWND GetParent(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? win::detail::ParentOrOwner(*w) : 0;
}

int GetDlgCtrlID(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? w->Id : 0;
}

DWORD GetWindowStyle(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? w->Style : 0;
}

DWORD GetWindowExStyle(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? w->ExStyle : 0;
}

void SetWindowStyle(HWND hwnd, DWORD style) {
  // Only the stored bits change here: no message is sent and nothing is repainted, even for
  // WS_VISIBLE or WS_DISABLED.
  if (auto* w = Find(hwnd)) w->Style = style;
}

void SetWindowExStyle(HWND hwnd, DWORD exStyle) {
  if (auto* w = Find(hwnd)) w->ExStyle = exStyle;
}

std::string GetClassNameOf(HWND hwnd) {
  const auto* w = Find(hwnd);
  return w ? w->ClassName : std::string();
}

std::vector<HWND> GetChildWindows(HWND hwnd) {
  // Returned as a copy, so a caller may destroy windows while walking it.
  if (!hwnd) return Sys().TopLevel;
  const auto* w = Find(hwnd);
  return w ? w->Children : std::vector<HWND>();
}
