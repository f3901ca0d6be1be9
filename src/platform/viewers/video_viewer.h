// ZVideoViewer: a moving image in the display rectangle (moving_image.h): a video file, or a
// series of picture files shown one after the other. Under the picture a progress bar shows how
// far it has played, and a strip along the bottom whether it plays and the time played of the
// whole length; a click on the bar shows the frame at that point (and plays on from it when it
// plays). It plays at once, and stops at the end; a video's sound ends with its window.
#pragma once

#include <memory>

#include "moving_image.h"
#include "viewer_window.h"

namespace viewers {

class ZVideoViewer : public ZViewerWindow {
 public:
  ZVideoViewer(TWindow* parent, const char* command, const TRect& rect);
  ~ZVideoViewer() override;

  // Its window made and traced, it begins to play: a video's sound starts.
  void Begin() { Image->Begin(); }
  void CleanupWindow() override;
  void CmRewind();
  void CmPlay();
  void CmStop();
  bool IdleAction(long idleCount) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvLButtonDown(uint modKeys, TPoint& point);

 protected:
  // The frame shown, whole.
  const TDib* PrintPicture() override { return Image->Whole(); }

 private:
  std::unique_ptr<MovingImage> Image;

  DECLARE_RESPONSE_TABLE(ZVideoViewer);
};

}  // namespace viewers
