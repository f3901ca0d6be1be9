// ZAtlasViewer: an atlas map. It shows the map fitted into its window and zoomed in steps
// (1x, 2x, 4x) about its centre; a map larger than the window is dragged with the pointer (pressed
// and moved), no further than its edges, and keeps its place through the zoom steps. A marker at
// the map's centre pulses with each idle round it is given (IdleAction, called by the window that
// embeds it), and the centroid command (1002) turns a cross through it on and off. The map is
// drawn from its file at the size it is shown, again at each zoom step (an SVG map stays sharp),
// shrunk by averaging its pixels, so that its lettering stays whole. A map that cannot be read
// is reported, and the window says why.
#pragma once

#include <memory>
#include <string>

#include "../gdi/bitmap.h"
#include "../gdi/dib.h"
#include "viewer_window.h"

namespace viewers {

class ZAtlasViewer : public ZViewerWindow {
 public:
  static constexpr int kZoomLevels[] = {1, 2, 4};
  static constexpr int kPulsePhases = 12;

  ZAtlasViewer(TWindow* parent, const char* command);

  int Zoom() const { return kZoomLevels[ZoomLevel]; }
  void CmZoomIn();
  void CmZoomOut();
  void CmCentroid();
  void CmAtlasPrint();
  bool IdleAction(long idleCount) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvSize(uint sizeType, TSize& size);
  void EvLButtonDown(uint modKeys, TPoint& point);
  void EvMouseMove(uint modKeys, TPoint& point);
  void EvLButtonUp(uint modKeys, TPoint& point);

 protected:
  std::string PrintText() const override;
  const TDib* PrintPicture() override;

 private:
  // Where the map is shown at the zoom and pan, and its centre.
  TRect MapArea() const;
  TPoint MapCentre() const;
  TRect MarkerArea() const;
  void SetZoomLevel(int level);
  // Draws the map from its file at the size it is shown in `client` at the zoom; false, with the
  // notice said, when the file cannot be read.
  bool Draw(const TRect& client);
  // Moves the map by `pan` from the window's centre, as far as it may go.
  void PanTo(TPoint pan);

  std::string File;  // empty when the item has no map
  TSize Size;        // the map's own size
  // The map at the size it is shown at, drawn again for a new size; null without a map.
  std::unique_ptr<TBitmap> Shown;
  std::unique_ptr<TDib> Printed;  // the whole map, read when first printed
  std::string Notice = "No map";  // what the window says without a map
  int ZoomLevel = 0;
  int Phase = 0;
  bool ShowCentroid = false;
  TPoint Pan{0, 0};  // the map's centre from the window's centre
  bool Dragging = false;
  TPoint DragStart{0, 0};  // where the pointer was pressed, and the pan then
  TPoint PanAtStart{0, 0};

  DECLARE_RESPONSE_TABLE(ZAtlasViewer);
};

}  // namespace viewers
