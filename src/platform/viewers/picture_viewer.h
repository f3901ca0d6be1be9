// ZPictureViewer: a picture of the content, fitted into its window.
#pragma once

#include <memory>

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

 private:
  std::unique_ptr<TDib> Picture;  // null when the item has no readable picture

  DECLARE_RESPONSE_TABLE(ZPictureViewer);
};

}  // namespace viewers
