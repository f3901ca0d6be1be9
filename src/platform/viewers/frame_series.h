// A moving image made of picture files, one a frame, shown one after the other on idle time:
// the interactive host runs about 60 idle rounds a second, so a frame lasts 60 / rate rounds at
// the item's rate. It stops on the last frame. A frame that cannot be read is reported when it
// is first shown, and the picture area says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "moving_image.h"
#include "viewer_files.h"

namespace viewers {

class FrameSeries : public MovingImage {
 public:
  static constexpr int kIdleRoundsPerSecond = 60;
  static constexpr int kDefaultRate = 6;

  // The frames of `item` (none without an item).
  explicit FrameSeries(const content::MediaItem* item);

  bool Empty() const override { return FrameCount() == 0; }
  bool Playing() const override { return IsPlaying; }
  double Done() const override;
  std::string Times() const override;
  void Rewind() override;
  void Play() override;
  void Stop() override { IsPlaying = false; }
  bool Idle() override;
  void SeekTo(double at) override;
  void Draw(TDC& dc, const TRect& area) override;
  const TDib* Whole() override;

 private:
  // The frame drawn at the size it is shown in `area`, read when first asked for (without
  // pixels when it cannot be read); null past the end.
  const ShownPicture* Frame(int index, const TRect& area);
  int FrameCount() const { return static_cast<int>(Files.size()); }

  std::vector<std::string> Files;
  std::vector<std::string> Refused;  // what the picture area says of a frame refused, else ""
  std::vector<std::unique_ptr<ShownPicture>> Frames;  // read when first shown
  std::unique_ptr<TDib> Printed;                      // the frame shown, whole, when printed
  int Shown = 0;
  bool IsPlaying = true;
  int Rate = kDefaultRate;  // frames a second
  int RoundsPerFrame = 1;
  int Rounds = 0;
};

}  // namespace viewers
