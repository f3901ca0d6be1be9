// ZPictureViewer: a picture of the content, fitted into its window, its transparent parts over
// the viewer's dark ground. The picture is drawn from its file at the size it is shown, and again
// when that size changes (an SVG picture stays sharp at any size). A picture that cannot be read
// is reported, and the window says why.
#pragma once

#include <memory>
#include <string>

#include "../gdi/bitmap.h"
#include "../gdi/dib.h"
#include "viewer_window.h"

namespace viewers {

class ZPictureViewer : public ZViewerWindow {
 public:
  ZPictureViewer(TWindow* parent, const char* command);

  // Whether the picture is larger than the window: the host's enlarge button then applies.
  bool EnlargeApplies() const;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvSize(uint sizeType, TSize& size);

 protected:
  const TDib* PrintPicture() override;

 private:
  // Draws the picture from its file at the size it is shown in `area`; false, with the notice
  // said, when the file cannot be read.
  bool Draw(const TRect& area);

  std::string File;                   // empty when the item has no picture
  TSize Size;                         // the picture's own size
  std::string Notice = "No picture";  // what the window says when there is nothing to show
  // The picture at the size it is shown at (null without one), so that a repaint copies it.
  std::unique_ptr<TBitmap> Scaled;
  std::unique_ptr<TDib> Printed;  // the whole picture, read when first printed

  DECLARE_RESPONSE_TABLE(ZPictureViewer);
};

}  // namespace viewers
