// ZVideoViewer: a stand-in moving image. The item's files are its frames; while it plays, the
// viewer steps to the next frame every few idle rounds (the interactive host runs about 60
// idle rounds a second, so a frame lasts 60 / rate rounds at the item's rate) and stops on the
// last frame. Under the picture a progress bar shows how far it has played, and a strip along the
// bottom whether it plays and the time played of the whole length; a click on the bar shows the
// frame at that point (and plays on from it when it plays). A frame that cannot be read is
// reported when it is first shown, and the window says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../gdi/dib.h"
#include "viewer_files.h"
#include "viewer_window.h"

namespace viewers {

class ZVideoViewer : public ZViewerWindow {
 public:
  static constexpr int kIdleRoundsPerSecond = 60;
  static constexpr int kDefaultRate = 6;

  ZVideoViewer(TWindow* parent, const char* command, const TRect& rect);
  ~ZVideoViewer() override;

  void CmRewind();
  void CmPlay();
  void CmStop();
  bool IdleAction(long idleCount) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvLButtonDown(uint modKeys, TPoint& point);

 protected:
  // The frame shown, whole.
  const TDib* PrintPicture() override;

 private:
  // The frame drawn at the size it is shown in `area`, read when first asked for (without
  // pixels when it cannot be read); null past the end.
  const ShownPicture* Frame(int index, const TRect& area);
  const std::string& FrameFile(int index) const;
  int FrameCount() const;
  // How far the frame shown is along the video, 0 (the first) to 1 (the last).
  double Done() const;
  std::string Times() const;

  std::vector<std::unique_ptr<ShownPicture>> Frames;  // read when first shown
  std::unique_ptr<TDib> Printed;                      // the frame shown, whole, when printed
  int Shown = 0;
  bool Playing = true;
  int Rate = kDefaultRate;  // frames a second
  int RoundsPerFrame = 1;
  int Rounds = 0;

  DECLARE_RESPONSE_TABLE(ZVideoViewer);
};

}  // namespace viewers
