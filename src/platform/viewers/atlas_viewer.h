// ZAtlasViewer: an atlas map. It shows the map fitted into its window and zoomed in steps
// (1x, 2x, 4x) about its centre; a marker at the centre pulses with each idle round it is given
// (IdleAction, called by the window that embeds it), and the centroid command (1002) turns a
// cross through the centre on and off. A map that cannot be read is reported, and the window
// says why.
#pragma once

#include <memory>
#include <string>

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

 protected:
  std::string PrintText() const override;
  const TDib* PrintPicture() override { return Map.get(); }

 private:
  TRect MarkerArea() const;

  std::unique_ptr<TDib> Map;      // null when the item has no readable map
  std::string Notice = "No map";  // what the window says then
  int ZoomLevel = 0;
  int Phase = 0;
  bool ShowCentroid = false;

  DECLARE_RESPONSE_TABLE(ZAtlasViewer);
};

}  // namespace viewers
