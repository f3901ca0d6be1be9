// The pictures of a video file, decoded one after the other with libavcodec and brought to the
// screen's pixels with libswscale. One frame is shown at a time; playing moves it on to the last
// frame whose time has come, and a seek goes to the frame nearest a time, decoded from the key
// frame before it. Data that does not decode is passed over (the frames that decode are shown)
// and the first fault is kept, for its viewer to report once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../gdi/geometry.h"
#include "../gdi/picture_rows.h"
#include "video_file.h"

struct SwsContext;

namespace viewers {

class VideoFrames {
 public:
  // The video of the file at `path`, on its first frame; !IsOpen() with Problem() saying why
  // when it has none that can be shown.
  explicit VideoFrames(const std::string& path);
  ~VideoFrames();
  VideoFrames(const VideoFrames&) = delete;
  VideoFrames& operator=(const VideoFrames&) = delete;

  bool IsOpen() const { return Shown != nullptr; }
  const std::string& Problem() const { return Why; }

  // The picture's size as it is meant to be seen (its pixels' proportions applied).
  TSize Size() const { return Seen; }
  // The length of the video in seconds: to the end of its last frame.
  double Length() const { return Seconds; }
  // The time of the frame shown, in seconds from the start.
  double Time() const;
  // Where the start lies on the file's own time line, in seconds: what a sound track keeps to.
  double Origin() const { return static_cast<double>(Start) * av_q2d(TimeBase); }
  // Whether the file has a sound track beside the pictures.
  bool HasSound() const { return Track; }
  // Moves on to the last frame whose time is no later than `second` (frames before it are
  // decoded, not drawn); true when another frame is shown.
  bool MoveTo(double second);
  // Shows the frame nearest `second`.
  void SeekNearest(double second);
  // Whether no frame follows the one shown.
  bool AtEnd();
  // The frame shown, its rows handed to `sink` at the picture's own size (opaque).
  void Draw(gdi::RowSink& sink);

  // Reads the rest of the file without decoding it, for the faults of its container (a file
  // cut short, a part that does not parse); no frame follows afterwards.
  void Skim();

  // The first fault met in the data ("damaged video data at 0:01.2 (file ended prematurely)"),
  // "" while none.
  const std::string& Damage() const;

 private:
  // Decodes the next frame into `into`: false at the end of the stream.
  bool Decode(AVFrame* into);
  // Fills Upcoming when it is empty and the stream has not ended: whether a frame follows.
  bool Peek();
  double TimeOf(const AVFrame* frame) const;
  std::int64_t StampOf(double second) const;
  // Goes back to the key frame at or before `stamp` (the start when there is none).
  void SeekBack(std::int64_t stamp);
  void SeekToStart();
  double FindLength();

  std::unique_ptr<VideoFile> File;
  std::unique_ptr<StreamDecoder> Pictures;
  AVRational TimeBase{1, 1};
  std::int64_t Start = 0;  // the stamp of the video's start
  bool Track = false;
  TSize Seen;
  double Seconds = 0;
  FramePtr Shown;
  FramePtr Upcoming;
  bool HasUpcoming = false;
  std::int64_t LastStamp = AV_NOPTS_VALUE;  // of the last frame decoded
  std::string Why;

  SwsContext* Converter = nullptr;
  int ConvertedSpace = -1;  // the colour matrix and range that Converter was set up for
  int ConvertedRange = -1;
  std::vector<std::uint32_t> Pixels;  // the frame shown, 0xAARRGGBB
};

}  // namespace viewers
