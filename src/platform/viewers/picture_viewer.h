// ZPictureViewer: a picture of the content, fitted into its window, its transparent parts over
// the viewer's dark ground. A picture that cannot be read is reported, and the window says why.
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
  const TDib* PrintPicture() override { return Picture.get(); }

 private:
  std::unique_ptr<TDib> Picture;      // null when the item has no readable picture
  std::string Notice = "No picture";  // what the window says then
  // The picture scaled to the size it is shown at, made again when that size changes, so that
  // a repaint copies it rather than scaling it again.
  std::unique_ptr<TBitmap> Scaled;

  DECLARE_RESPONSE_TABLE(ZPictureViewer);
};

}  // namespace viewers
