// A moving image from a video file, decoded as it plays (video_frames.h): the frame shown is
// the last whose time has come by the playing position, which moves on with the idle rounds (60
// a second, as the interactive host runs them; a headless run is timed by them alone, so that
// its traces and screenshots are exact). It stops at the end of the video. A file that cannot be
// read is reported when the viewer opens it, and damaged data the first time it is met; the
// frames that decode are shown.
#pragma once

#include <memory>
#include <string>

#include "moving_image.h"
#include "video_frames.h"

class TBitmap;

namespace viewers {

class DecodedVideo : public MovingImage {
 public:
  static constexpr int kIdleRoundsPerSecond = 60;

  explicit DecodedVideo(const std::string& path);
  ~DecodedVideo() override;

  bool Empty() const override { return false; }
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
  // Moves the playing position to `second` from where the clock starts again.
  void PlayFrom(double second);
  // Reports damaged data the first time it is met.
  void ReportDamage();

  std::string Path;
  VideoFrames Frames;
  bool IsPlaying = false;
  double From = 0;  // where the playing position stood when the clock began
  long Rounds = 0;  // idle rounds since then
  double Position = 0;
  bool Reported = false;

  std::unique_ptr<TBitmap> Drawn;  // the frame shown, at the size it was last drawn
  bool DrawnCurrent = false;       // whether Drawn shows the frame shown
  std::unique_ptr<TDib> Printed;
};

}  // namespace viewers
