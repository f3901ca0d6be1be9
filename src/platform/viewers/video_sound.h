// The sound track of a video file as the audio device plays it: decoded with libavcodec block by
// block as the device asks for it (on the device's thread), and brought by libswresample to
// samples of one channel (a mono track) or two (any other, mixed down as the library mixes
// channels) at the track's own rate. The samples keep to the video's time line: a track that
// begins after the pictures, or leaves a gap, is filled with silence, and a part that overlaps is
// passed over, so that the audio clock stays the pictures' clock. Data that does not decode is
// passed over too; the first fault is the source's Problem() once the track has ended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../frame/audio_device.h"
#include "video_file.h"

struct SwrContext;

namespace viewers {

class VideoSound : public frame::SampleSource {
 public:
  // The sound track of the video file at `path` from `fromSecond` on, the seconds counted from
  // `origin` (the time of the file's first picture); nullptr with `why` set when it has none that
  // can be played.
  static std::unique_ptr<VideoSound> Open(const std::string& path, double origin, double fromSecond,
                                          std::string& why);
  ~VideoSound() override;

  int Rate() const override { return SampleRate; }
  int Channels() const override { return ChannelCount; }
  long long Read(float* samples, long long frames) override;
  std::string Problem() const override { return Track->Fault(); }

 private:
  VideoSound() = default;
  // Decodes the next block of the track into Pending: false at its end.
  bool Refill();
  // Hands the decoded block on, keeping to the time line.
  void Take(const AVFrame& block);

  std::unique_ptr<VideoFile> File;
  std::unique_ptr<StreamDecoder> Track;
  AVRational TimeBase{1, 1};
  double Origin = 0;
  int SampleRate = 0;
  int ChannelCount = 1;
  SwrContext* Resampler = nullptr;
  int InFormat = -1;  // the blocks' format that Resampler converts (-1: none it can)
  int InRate = 0;
  AVChannelLayout InLayout{};
  FramePtr Block;
  bool First = true;    // no block has been taken since the start
  long long Given = 0;  // frames handed on, from the first second
  double From = 0;      // the second of the first frame handed on
  std::vector<float> Pending;
  std::size_t PendingAt = 0;  // in floats
};

}  // namespace viewers
