// A moving image from a video file, decoded as it plays (video_frames.h): the frame shown is
// the last whose time has come by the playing position. While its sound track plays on the
// host's audio device (video_sound.h, a media sound), the position is the audio clock; with a
// device but no track to follow (a video without sound, a track that has ended or that another
// sound has stopped), the steady clock. Without a device (a headless run) it moves on with the
// idle rounds alone, 60 a second as the interactive host runs them, so that the run's traces and
// screenshots are exact. It stops at the end of the video. A
// file that cannot be read is reported when the viewer opens it, and the first damaged data of
// its pictures or its sound once, when it is met; what decodes is shown and heard.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "../frame/media_sound.h"
#include "moving_image.h"
#include "video_frames.h"

class TBitmap;

namespace viewers {

class DecodedVideo : public MovingImage {
 public:
  static constexpr int kIdleRoundsPerSecond = 60;

  explicit DecodedVideo(const std::string& path);
  ~DecodedVideo() override;

  void Begin() override;
  bool Empty() const override { return false; }
  bool Playing() const override { return IsPlaying; }
  double Done() const override;
  std::string Times() const override;
  void Rewind() override;
  void Play() override;
  void Stop() override;
  bool Idle() override;
  void SeekTo(double at) override;
  void Draw(TDC& dc, const TRect& area) override;
  const TDib* Whole() override;

 private:
  // Moves the playing position to `second`, from where the clocks start again: the sound track
  // from there while it plays.
  void PlayFrom(double second);
  void RestartClock(double second);
  // Reports damaged data the first time it is met: `fault`, or the pictures' own.
  void ReportDamage(const std::string& fault = {});

  std::string Path;
  VideoFrames Frames;
  bool IsPlaying = false;
  double From = 0;  // where the playing position stood when the clock began
  long Rounds = 0;  // idle rounds since then
  std::chrono::steady_clock::time_point Began;  // and when
  double Position = 0;
  bool Reported = false;
  std::unique_ptr<frame::MediaSound> Sound;  // the sound track while it plays

  std::unique_ptr<TBitmap> Drawn;  // the frame shown, at the size it was last drawn
  bool DrawnCurrent = false;       // whether Drawn shows the frame shown
  std::unique_ptr<TDib> Printed;
};

}  // namespace viewers
