// ZVideoViewer: a stand-in moving image. The item's files are its frames; while it plays, the
// viewer steps to the next frame every few idle rounds (the interactive host runs about 60
// idle rounds a second, so a frame lasts 60 / rate rounds at the item's rate) and stops on the
// last frame. A strip along the bottom shows whether it plays and which frame is shown. A frame
// that cannot be read is reported when it is first shown, and the window says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../gdi/dib.h"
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

 protected:
  // The frame shown.
  const TDib* PrintPicture() override { return Frame(Shown); }

 private:
  // The frame, read when first asked for (!IsOK() when it cannot be read); null past the end.
  const TDib* Frame(int index);
  const std::string& FrameFile(int index) const;
  int FrameCount() const;

  std::vector<std::unique_ptr<TDib>> Frames;  // read when first shown
  int Shown = 0;
  bool Playing = true;
  int RoundsPerFrame = 1;
  int Rounds = 0;

  DECLARE_RESPONSE_TABLE(ZVideoViewer);
};

}  // namespace viewers
