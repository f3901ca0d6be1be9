/*
 * Decodes a video's pictures in order and hands the shown one to a row sink as BGRA pixels. Two
 * frames are kept: Shown, which is drawn and timed, and Upcoming, decoded one ahead so that
 * playing can tell whether its time has come; they change places by swapping. HasUpcoming says
 * whether Upcoming holds a frame still to be shown, and LastStamp keeps the stamps from falling.
 * Both describe a place in the file, so a seek has to reset them together with the decoder.
 */
#include "video_frames.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

extern "C" {
#include <libswscale/swscale.h>
}

#include "../gdi/picture_budget.h"
#include "viewer_drawing.h"

namespace viewers {

VideoFrames::VideoFrames(const std::string& path) {
  File = VideoFile::Open(path, Why);
  if (!File) return;
  AVFormatContext* container = File->Format();
  Track = File->BestStream(AVMEDIA_TYPE_AUDIO) >= 0;
  Pictures = std::make_unique<StreamDecoder>(*File, AVMEDIA_TYPE_VIDEO, "video", Why);
  if (!Pictures->IsOpen()) return;
  const AVStream& stream = Pictures->Stream();
  const AVCodecParameters* coded = stream.codecpar;
  if (coded->width <= 0 || coded->height <= 0) {
    Why = "the video has no size";
    return;
  }
  // The size is checked against the budget before the first frame is decoded.
  if (Why = gdi::BudgetProblem(coded->width, coded->height, gdi::kPictureBudget); !Why.empty())
    return;
  TimeBase = stream.time_base;
  Start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
  Pictures->SetOrigin(Origin());
  const AVRational aspect = av_guess_sample_aspect_ratio(container, nullptr, nullptr);
  Seen = {coded->width, coded->height};
  // Pixels that are not square stretch one side and leave the other as coded, so the picture grows
  // and loses no detail. A ratio of 64:45 makes 720x576 into 1024x576; a ratio of 8:9 makes
  // 720x480 into 720x540.
  if (aspect.num > 0 && aspect.den > 0 && aspect.num != aspect.den) {
    const double ratio = av_q2d(aspect);
    if (ratio > 1)
      Seen.cx = static_cast<int>(std::lround(coded->width * ratio));
    else
      Seen.cy = static_cast<int>(std::lround(coded->height / ratio));
  }
  Upcoming.reset(av_frame_alloc());
  FramePtr first(av_frame_alloc());
  if (!Upcoming || !first) {
    Why = "not enough memory";
    return;
  }
  // The length comes before the first frame: finding it may read the file to its end and seek
  // back, which would throw away what had been decoded.
  Seconds = FindLength();
  if (!Decode(first.get())) {
    Why = Damage().empty() ? "no picture of the video decodes" : Damage();
    return;
  }
  Shown = std::move(first);
}

// A file that did not open has no decoder to ask, so a static empty string stands in for the
// returned reference.
const std::string& VideoFrames::Damage() const {
  static const std::string none;
  return Pictures ? Pictures->Fault() : none;
}

// Needs a stream that was opened. The frame decoded ahead is dropped too, or MoveTo() could still
// show it.
void VideoFrames::Skim() {
  Pictures->Skim();
  HasUpcoming = false;
}

VideoFrames::~VideoFrames() { sws_freeContext(Converter); }

// Counts from Start; a frame stamped before it is given time 0 rather than a negative one.
double VideoFrames::TimeOf(const AVFrame* frame) const {
  return std::max(0.0, static_cast<double>(frame->pts - Start) * av_q2d(TimeBase));
}

double VideoFrames::Time() const { return Shown ? TimeOf(Shown.get()) : 0; }

std::int64_t VideoFrames::StampOf(double second) const {
  // A frame counts as come at its own time, not a rounding error later.
  const double ticks = std::floor(second * TimeBase.den / TimeBase.num + 1e-6);
  // Clamped before the cast, because converting a double that the integer type cannot hold is
  // undefined.
  constexpr double kFarthest = 1e18;  // beyond any stamp, and within reach of the type
  return Start + static_cast<std::int64_t>(std::clamp(ticks, -kFarthest, kFarthest));
}

// Takes the first source that gives a length: the stream's own duration, then the container's,
// then the packets themselves. It works from Start and TimeBase, which must be set before.
double VideoFrames::FindLength() {
  const AVStream& stream = Pictures->Stream();
  if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
    return static_cast<double>(stream.duration) * av_q2d(TimeBase);
  const AVFormatContext* container = File->Format();
  if (container->duration != AV_NOPTS_VALUE && container->duration > 0) {
    // The container counts in AV_TIME_BASE units from its own start, which may differ from the
    // video's. With a container start of 1 s, a duration of 10 s and a video start of 1.5 s, the
    // end lies at 11 s and the length is 9.5 s.
    const double start = container->start_time != AV_NOPTS_VALUE
                             ? static_cast<double>(container->start_time) / AV_TIME_BASE
                             : 0;
    const double end = static_cast<double>(container->duration) / AV_TIME_BASE + start;
    return std::max(0.0, end - static_cast<double>(Start) * av_q2d(TimeBase));
  }
  // Nothing says: the end of the last picture's packet.
  std::int64_t end = Start;
  const PacketPtr packet(av_packet_alloc());
  while (packet && av_read_frame(File->Format(), packet.get()) >= 0) {
    // The largest end is kept, not the last one read, since packets come in decoding order and
    // their display stamps may go back and forth.
    if (packet->stream_index == Pictures->Stream().index && packet->pts != AV_NOPTS_VALUE)
      end = std::max(end, packet->pts + std::max<std::int64_t>(packet->duration, 0));
    av_packet_unref(packet.get());
  }
  // The scan has used up the packets; without this the first Decode() would find the end of the
  // file.
  SeekToStart();
  return static_cast<double>(end - Start) * av_q2d(TimeBase);
}

bool VideoFrames::Decode(AVFrame* into) {
  if (!Pictures->Next(into)) return false;
  // A frame without a time of its own follows the one before it, and one stamped before it is
  // shown after it all the same.
  if (into->best_effort_timestamp != AV_NOPTS_VALUE)
    into->pts = into->best_effort_timestamp;
  else if (into->pts == AV_NOPTS_VALUE)
    into->pts = LastStamp == AV_NOPTS_VALUE ? Start : LastStamp + 1;
  // Keeps stamps from going backwards, which the loop in MoveTo() relies on: stamps 10, 8, 12
  // become 10, 10, 12.
  if (LastStamp != AV_NOPTS_VALUE) into->pts = std::max(into->pts, LastStamp);
  LastStamp = into->pts;
  return true;
}

bool VideoFrames::Peek() {
  if (!HasUpcoming) HasUpcoming = Decode(Upcoming.get());
  return HasUpcoming;
}

bool VideoFrames::AtEnd() { return !Peek(); }

// With frames at 0, 40, 80 and 120 and a stamp of 90, it swaps up to 80 and leaves 120 in Upcoming
// for a later call. The frame swapped out is the buffer that the next Decode() fills. Past the
// end, the last frame stays shown.
bool VideoFrames::MoveTo(double second) {
  if (!Shown) return false;
  const std::int64_t stamp = StampOf(second);
  bool moved = false;
  while (Peek() && Upcoming->pts <= stamp) {
    std::swap(Shown, Upcoming);
    HasUpcoming = false;
    moved = true;
  }
  return moved;
}

void VideoFrames::SeekBack(std::int64_t stamp) {
  if (av_seek_frame(File->Format(), Pictures->Stream().index, stamp, AVSEEK_FLAG_BACKWARD) < 0) {
    SeekToStart();
    return;
  }
  Pictures->Restart();
  HasUpcoming = false;
  // Forgotten because the stamps begin again lower down: Decode() would otherwise lift each
  // earlier frame to the stamp reached before the seek.
  LastStamp = AV_NOPTS_VALUE;
}

void VideoFrames::SeekToStart() {
  AVFormatContext* container = File->Format();
  // Start is the upper bound, so the seek may land before the first picture but not after it. A
  // container that refuses this is sought to its first byte instead.
  if (avformat_seek_file(container, Pictures->Stream().index,
                         std::numeric_limits<std::int64_t>::min(), Start, Start, 0) < 0)
    av_seek_frame(container, -1, 0, AVSEEK_FLAG_BYTE);
  Pictures->Restart();
  HasUpcoming = false;
  LastStamp = AV_NOPTS_VALUE;
}

// Decodes from the key frame up to the first frame at or after the stamp, keeping the last one
// before it, and shows the closer of the two. If nothing decodes, the frame shown stays.
void VideoFrames::SeekNearest(double second) {
  if (!Shown) return;
  const std::int64_t stamp = StampOf(second);
  SeekBack(stamp);
  FramePtr before(av_frame_alloc());
  if (!before) return;
  bool hasBefore = false;
  bool fromStart = false;
  while (Decode(Upcoming.get())) {
    if (Upcoming->pts < stamp) {
      std::swap(before, Upcoming);
      hasBefore = true;
      continue;
    }
    // The seek came down after the time (no key frame was found before it): from the start.
    if (!hasBefore && !fromStart && Upcoming->pts > stamp && stamp > Start) {
      fromStart = true;
      SeekToStart();
      continue;
    }
    HasUpcoming = true;
    break;
  }
  // For a stamp of 95 between frames at 80 and 120, the distances are 15 and 25: 80 is shown and
  // 120 stays in Upcoming. At 100 they are equal and the later frame is taken.
  if (HasUpcoming && hasBefore && stamp - before->pts < Upcoming->pts - stamp) {
    std::swap(Shown, before);  // the frame after it comes next
  } else if (HasUpcoming) {
    std::swap(Shown, Upcoming);
    HasUpcoming = false;
  } else if (hasBefore) {
    // The stream ended before the stamp, so its last frame is the nearest.
    std::swap(Shown, before);
  }
}

void VideoFrames::Draw(gdi::RowSink& sink) {
  if (!Shown) return;
  // The size and format are read from the frame itself, not from the stream, so the converter fits
  // the frame it is given.
  const int width = Shown->width, height = Shown->height;
  const auto format = static_cast<AVPixelFormat>(Shown->format);
  SwsContext* converter =
      sws_getCachedContext(Converter, width, height, format, width, height, AV_PIX_FMT_BGRA,
                           SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (converter != Converter) ConvertedSpace = -1;
  Converter = converter;
  if (!Converter) return;
  // The frame's own colour matrix and range, as its coding says (BT.601 when it says nothing).
  const int space = Shown->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : Shown->colorspace;
  const int fullRange = Shown->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
  if (space != ConvertedSpace || fullRange != ConvertedRange) {
    sws_setColorspaceDetails(Converter, sws_getCoefficients(space), fullRange,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    ConvertedSpace = space;
    ConvertedRange = fullRange;
  }
  Pixels.resize(static_cast<std::size_t>(width) * height);
  std::uint8_t* rows[] = {reinterpret_cast<std::uint8_t*>(Pixels.data())};
  // Four bytes a pixel with no padding, so that row y begins at Pixels[y * width] when the rows
  // are handed on below.
  const int strides[] = {4 * width};
  sws_scale(Converter, Shown->data, Shown->linesize, 0, height, rows, strides);
  sink.SizeFor(Seen);
  sink.Begin(width, height, gdi::Opacity::Opaque);
  for (int y = 0; y < height; ++y)
    if (sink.Wants(y)) sink.Row(y, Pixels.data() + static_cast<std::size_t>(y) * width);
  sink.End(false);
}

}  // namespace viewers
