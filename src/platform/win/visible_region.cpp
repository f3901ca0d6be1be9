// Which part of the screen each window shows, and the order windows paint in.
#include "window_system.h"

namespace win::detail {
namespace {

void AddInPaintOrder(HWND hwnd, std::vector<HWND>& out) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (auto it = w->Children.rbegin(); it != w->Children.rend(); ++it) AddInPaintOrder(*it, out);
}

// What a window hides of the windows beneath it: its whole rectangle, or, for a transparent
// window, only what its own descendants hide. `clip` (screen) is where it can show.
Region OpaqueCover(HWND hwnd, const TRect& clip) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !w->Visible() || w->Dying) return {};
  const TRect rect = ScreenRect(*w) & clip;
  if (rect.IsEmpty()) return {};
  if (!w->Transparent()) return Region(rect);
  Region cover;
  for (const HWND child : w->Children) cover.Add(OpaqueCover(child, rect));
  return cover;
}

}  // namespace

// Made again only after the tree changed (TreeChanged): painting asks for it for each window.
std::vector<HWND> PaintOrder() {
  static long madeAt = -1;
  static std::vector<HWND> order;
  if (madeAt != Sys().TreeChanges) {
    order.clear();
    const std::vector<HWND>& tops = Sys().TopLevel;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) AddInPaintOrder(*it, order);
    madeAt = Sys().TreeChanges;
  }
  return order;
}

Region ClippedArea(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return {};
  TRect area = ScreenRect(*w) & Screen().Bounds();
  for (const WindowRecord* p = Find(w->Parent); p; p = Find(p->Parent))
    area = area & ScreenRect(*p);
  return Region(area);
}

Region VisibleRegion(HWND hwnd, bool clipOwnChildren) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !ShownOnScreen(*w)) return {};
  Region visible = ClippedArea(hwnd);
  const TRect screen = Screen().Bounds();
  for (const WindowRecord* level = w; level; level = Find(level->Parent)) {
    if (level->TopLevel() || (level->Style & WS_CLIPSIBLINGS)) {
      for (const HWND sibling : Siblings(*level)) {
        if (sibling == level->Handle) break;  // the rest lie beneath
        visible.Subtract(OpaqueCover(sibling, screen));
      }
    }
    if (visible.IsEmpty()) return visible;
  }
  if (clipOwnChildren && (w->Style & WS_CLIPCHILDREN)) {
    for (const HWND child : w->Children) visible.Subtract(OpaqueCover(child, screen));
  }
  return visible;
}

}  // namespace win::detail
