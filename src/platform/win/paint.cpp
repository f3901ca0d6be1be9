// Painting: WM_PAINT for the windows that need it, back to front, device contexts on the
// screen clipped to what each window shows.
//
// WM_PAINT is never queued. A window needs painting when its update region shows on the
// screen or it asked for an internal paint (RDW_INTERNALPAINT). The message loop paints once
// the queue is empty and offers each WM_PAINT to PreProcessMsg like any other message;
// UpdateWindow and RDW_UPDATENOW send it straight to the window. A window whose WM_PAINT
// handler never calls BeginPaint is validated afterwards, as the default handler would have.
#include <unordered_set>

#include "window_system.h"

namespace win::detail {
namespace {

Region InClient(const WindowRecord& w, Region screenArea) {
  const TPoint origin = ClientOrigin(w);
  return screenArea.Offset(-origin.x, -origin.y);
}

bool NeedsPaint(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !ShownOnScreen(*w)) return false;
  if (w->InternalPaint) return true;
  if (w->Update.IsEmpty()) return false;
  Region shown = InClient(*w, VisibleRegion(hwnd, true));
  return !shown.Intersect(w->Update).IsEmpty();
}

// Parts hidden by other windows stay invalid, to be painted once they show; the parts under
// the window's own children are the children's to paint.
void Validate(WindowRecord& w) {
  w.Update.Subtract(InClient(w, VisibleRegion(w.Handle, false)));
  w.Erase = false;
  w.InternalPaint = false;
}

void PaintOne(HWND hwnd, bool dispatch) {
  WindowRecord* w = Find(hwnd);
  w->PaintHandled = false;
  w->InternalPaint = false;
  if (dispatch) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = WM_PAINT;
    msg.pt = Sys().Pointer.Position;
    DispatchMessage(msg);
  } else {
    Deliver(hwnd, WM_PAINT, 0, 0);
  }
  if (WindowRecord* after = Find(hwnd); after && !after->PaintHandled) Validate(*after);
}

}  // namespace

bool PaintWindows(const std::vector<HWND>& candidates, bool dispatch) {
  const std::unordered_set<HWND> allowed(candidates.begin(), candidates.end());
  std::unordered_set<HWND> painted;  // once each: whatever comes up later is for the next round
  for (;;) {
    HWND next = 0;
    for (const HWND hwnd : PaintOrder()) {
      if (allowed.count(hwnd) && !painted.count(hwnd) && NeedsPaint(hwnd)) {
        next = hwnd;
        break;
      }
    }
    if (!next) return !painted.empty();
    painted.insert(next);
    PaintOne(next, dispatch);
  }
}

}  // namespace win::detail

using namespace win::detail;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  WindowRecord* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  const TPoint origin = ClientOrigin(*w);
  Region clip = w->Update;
  clip.Offset(origin.x, origin.y).Intersect(VisibleRegion(hwnd, true));
  const bool erase = w->Erase;
  Validate(*w);
  w->PaintHandled = true;

  NoteDrawing(hwnd, clip);
  InvalidateAbove(hwnd, clip);
  const HDC dc = CreateSurfaceDC(win::Screen(), origin, clip);
  Sys().Dcs.insert(dc);
  ps->hdc = dc;
  ps->rcPaint = clip.Bounds().OffsetBy(-origin.x, -origin.y);
  if (clip.IsEmpty()) ps->rcPaint = TRect();
  ps->fErase = 0;
  if (erase) ps->fErase = Deliver(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  return dc;
}

// The device context goes even when the window went while it painted.
bool EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps || !Sys().Dcs.erase(ps->hdc)) return false;
  DeleteSurfaceDC(ps->hdc);
  return true;
}

HDC GetDC(HWND hwnd) {
  Region clip;
  TPoint origin;
  if (!hwnd) {
    clip = Region(win::Screen().Bounds());
  } else {
    const WindowRecord* w = Find(hwnd);
    if (!w) return nullptr;
    origin = ClientOrigin(*w);
    clip = VisibleRegion(hwnd, true);
    NoteDrawing(hwnd, clip);
  }
  const HDC dc = CreateSurfaceDC(win::Screen(), origin, clip);
  Sys().Dcs.insert(dc);
  return dc;
}

int ReleaseDC(HWND, HDC dc) {
  if (!Sys().Dcs.erase(dc)) return 0;
  DeleteSurfaceDC(dc);
  return 1;
}

bool UpdateWindow(HWND hwnd) {
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
