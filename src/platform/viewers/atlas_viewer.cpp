/*
 * Shows a map picture that can be zoomed, dragged and printed, with a pulsing marker at its
 * centre. MapArea turns the zoom, the pan and the client size into the rectangle the map fills.
 * Paint compares that with the bitmap in hand and has Draw render the file again when the sizes
 * differ, so commands, drags and resizes just change the state and invalidate. After a failed
 * rendering there is no bitmap, and Paint shows the notice.
 */
#include "atlas_viewer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "../artctl/printer.h"
#include "../frame/messages.h"
#include "../gdi/memory_dc.h"
#include "viewer_drawing.h"
#include "viewer_files.h"
#include "viewers.h"

namespace viewers {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMarkerReach = 4 + ZAtlasViewer::kPulsePhases;  // the ring's largest radius
const TColor kSea(176, 206, 232);
const TColor kMarker(211, 47, 47);

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZAtlasViewer, ZViewerWindow)
  EV_COMMAND(CM_ZOOM_IN, CmZoomIn),
  EV_COMMAND(CM_ZOOM_OUT, CmZoomOut),
  EV_COMMAND(CM_CENTROID, CmCentroid),
  EV_COMMAND(CM_ATLAS_PRINT, CmAtlasPrint),
  EV_WM_SIZE,
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
END_RESPONSE_TABLE;
// clang-format on

ZAtlasViewer::ZAtlasViewer(TWindow* parent, const char* command)
    : ZViewerWindow(parent, "ZAtlasViewer", "atlas", command) {
  // There is no native window yet, so the first drawing takes its size from Attr; GetClientRect
  // would be empty.
  PlaceInParent({});
  if (Item() && !Item()->Files.empty()) {
    File = Item()->Files.front();
    Notice = RefusedText(Failure::Read, *Item(), 0);
    if (Notice.empty()) Draw(TRect(0, 0, Attr.W, Attr.H));
  }
}

bool ZAtlasViewer::Draw(const TRect& client) {
  const int zoom = Zoom();
  ShownPicture map = DrawPicture(
      File,
      [&](TSize own) {
        // Fits first and multiplies by the zoom afterwards, as MapArea does. If the two differed
        // by a pixel, Paint would read the file again at each paint.
        const TRect fitted = FitInto(own, client);
        return TSize(fitted.Width() * zoom, fitted.Height() * zoom);
      },
      Scaling::Averaged, kSea, "ZAtlasViewer");
  Shown = std::move(map.Pixels);
  if (!Shown) {
    // The text is made from File, so it comes before the clearing.
    Notice = FailureText(Failure::Read, File, map.Problem);
    File.clear();
    return false;
  }
  Size = map.Size;
  return true;
}

// The viewer keeps ownership of the picture it returns. A null reading is not kept, so the next
// call tries again.
const TDib* ZAtlasViewer::PrintPicture() {
  if (!Shown) return nullptr;
  if (!Printed) Printed = WholePicture(File, kSea);
  return Printed.get();
}

void ZAtlasViewer::SetZoomLevel(int level) {
  level = std::clamp(level, 0, static_cast<int>(std::size(kZoomLevels)) - 1);
  const int before = Zoom();
  ZoomLevel = level;
  // Scaling the pan keeps the same spot of the map in the middle: 30 at 2x becomes 60 at 4x.
  // ZoomLevel is set before this, so PanTo limits the pan by the new map size.
  PanTo(TPoint(Pan.x * Zoom() / before, Pan.y * Zoom() / before));
  Invalidate();
}

void ZAtlasViewer::CmZoomIn() { SetZoomLevel(ZoomLevel + 1); }

void ZAtlasViewer::CmZoomOut() { SetZoomLevel(ZoomLevel - 1); }

void ZAtlasViewer::PanTo(TPoint pan) {
  const TRect client = GetClientRect();
  const TRect map = MapArea().OffsetBy(-Pan.x, -Pan.y);
  // The map may move by half its overhang each way: 800 wide in a client of 400 gives 200 left or
  // right. A map that fits gives 0 and stays centred.
  const int reachX = std::max(0, (map.Width() - client.Width()) / 2);
  const int reachY = std::max(0, (map.Height() - client.Height()) / 2);
  const TPoint kept(std::clamp(pan.x, -reachX, reachX), std::clamp(pan.y, -reachY, reachY));
  if (kept.x == Pan.x && kept.y == Pan.y) return;
  Pan = kept;
  Invalidate();
}

void ZAtlasViewer::EvLButtonDown(uint, TPoint& point) {
  if (!Shown) return;
  Dragging = true;
  DragStart = point;
  PanAtStart = Pan;
  SetCapture(HWindow);
}

void ZAtlasViewer::EvMouseMove(uint, TPoint& point) {
  if (Dragging) {
    // Counted from the press, not from the last move, so movement cut off at an edge does not add
    // up to a drift.
    PanTo(TPoint(PanAtStart.x + point.x - DragStart.x, PanAtStart.y + point.y - DragStart.y));
  }
}

void ZAtlasViewer::EvLButtonUp(uint, TPoint&) {
  if (!Dragging) return;
  Dragging = false;
  ReleaseCapture();
}

void ZAtlasViewer::CmCentroid() {
  ShowCentroid = !ShowCentroid;
  Invalidate();
}

void ZAtlasViewer::CmAtlasPrint() { CmMediaPrint(); }

std::string ZAtlasViewer::PrintText() const {
  return Description() + "Zoom: " + std::to_string(Zoom()) + "x\n";
}

TRect ZAtlasViewer::MapArea() const {
  const TRect client = GetClientRect();
  if (!Shown) return {};
  const TRect fitted = FitInto(Size, client);
  const int w = fitted.Width() * Zoom();
  const int h = fitted.Height() * Zoom();
  const TPoint centre((client.left + client.right) / 2 + Pan.x,
                      (client.top + client.bottom) / 2 + Pan.y);
  // The far edges are the near ones plus the full size, so halving loses no pixel: a width of 5 at
  // centre 10 runs from 8 to 13.
  return {centre.x - w / 2, centre.y - h / 2, centre.x - w / 2 + w, centre.y - h / 2 + h};
}

TPoint ZAtlasViewer::MapCentre() const {
  const TRect client = GetClientRect();
  return {(client.left + client.right) / 2 + Pan.x, (client.top + client.bottom) / 2 + Pan.y};
}

TRect ZAtlasViewer::MarkerArea() const {
  const TPoint centre = MapCentre();
  // Covers the ring at its widest, radius 15 in the last phase, with the extra pixel drawn to its
  // right. Right and bottom edges are exclusive.
  return {centre.x - kMarkerReach - 1, centre.y - kMarkerReach - 1, centre.x + kMarkerReach + 2,
          centre.y + kMarkerReach + 2};
}

bool ZAtlasViewer::IdleAction(long) {
  if (!Shown) return false;
  Phase = (Phase + 1) % kPulsePhases;
  InvalidateRect(MarkerArea(), false);
  return true;
}

void ZAtlasViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  dc.FillRect(client, TBrush(kSea));
  TRect shown = MapArea();
  if (Shown && !shown.IsEmpty() &&
      (Shown->Width() != shown.Width() || Shown->Height() != shown.Height()) && Draw(client))
    shown = MapArea();
  if (!Shown) return DrawNotice(dc, client, Notice, TColor::Black);
  TMemoryDC map(*Shown);
  dc.BitBlt(shown, map, TPoint(0, 0), SRCCOPY);
  const TPoint centre = MapCentre();

  if (ShowCentroid) {
    dc.FillRect(TRect(client.left, centre.y, client.right, centre.y + 1), TBrush(TColor::Black));
    dc.FillRect(TRect(centre.x, client.top, centre.x + 1, client.bottom), TBrush(TColor::Black));
  }
  const int radius = 4 + Phase;
  // At radius 15 the ring is about 94 pixels round, so 96 steps leave no gaps.
  for (int step = 0; step < 96; ++step) {
    const double angle = 2 * kPi * step / 96;
    const int x = centre.x + static_cast<int>(std::lround(radius * std::cos(angle)));
    const int y = centre.y + static_cast<int>(std::lround(radius * std::sin(angle)));
    dc.SetPixel(x, y, kMarker);
    dc.SetPixel(x + 1, y, kMarker);
  }
  dc.FillRect(TRect(centre.x - 2, centre.y - 2, centre.x + 3, centre.y + 3), TBrush(kMarker));
  DrawStatusStrip(dc, client, ItemTitle(), "Zoom " + std::to_string(Zoom()) + "x");
}

void ZAtlasViewer::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  // A larger client or smaller overhang may no longer allow the old pan, so it is limited afresh.
  PanTo(Pan);
  Invalidate();
}

}  // namespace viewers

HWND mxatlas(HWND parent, const char* command, std::string& article) {
  article.clear();
  TWindow* parentWindow = viewers::ViewerParent(parent);
  if (!parentWindow) return 0;
  auto* viewer = viewers::ZViewerWindow::Make(new viewers::ZAtlasViewer(parentWindow, command));
  if (!viewer) return 0;
  article = viewer->ArticleCommand();
  return viewer->GetHandle();
}
