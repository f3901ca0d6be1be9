/*
 * Turns a sound track into interleaved float samples that stay on the video's time line. Read()
 * copies from Pending and, when that is used up, has Refill() decode a block, which Take()
 * converts and places by its stamp. Given counts the frames put into Pending, silence included, so
 * From plus Given over the rate is where the next block should begin. A difference from that time
 * becomes silence or skipped samples.
 */
#include "video_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace viewers {
namespace {

// How far a block may stand from where the samples before it end before silence fills the gap
// or the overlap is passed over: more than the rounding of the blocks' times.
constexpr double kSlack = 0.02;
// The longest gap filled: a time beyond it is taken as the stream's error, not a pause.
constexpr double kLongestGap = 10;

}  // namespace

std::unique_ptr<VideoSound> VideoSound::Open(const std::string& path, double origin,
                                             double fromSecond, std::string& why) {
  std::unique_ptr<VideoSound> sound(new VideoSound);
  sound->File = VideoFile::Open(path, why);
  if (!sound->File) return nullptr;
  sound->Track = std::make_unique<StreamDecoder>(*sound->File, AVMEDIA_TYPE_AUDIO, "sound", why);
  if (!sound->Track->IsOpen()) return nullptr;
  const AVCodecContext& codec = sound->Track->Context();
  if (codec.sample_rate <= 0 || codec.ch_layout.nb_channels <= 0) {
    why = "its sound has no rate or no channels";
    return nullptr;
  }
  sound->SampleRate = codec.sample_rate;
  sound->ChannelCount = codec.ch_layout.nb_channels == 1 ? 1 : 2;
  sound->TimeBase = sound->Track->Stream().time_base;
  sound->Origin = origin;
  sound->Track->SetOrigin(origin);
  // Settled before the seek below, because Take() measures the first block against it.
  sound->From = std::max(0.0, fromSecond);
  sound->Block.reset(av_frame_alloc());
  if (!sound->Block) {
    why = "not enough memory";
    return nullptr;
  }
  if (sound->From > 0) {
    // The seek wants a stamp on the file's own time line, hence the origin is added back before
    // dividing by the time base.
    const auto stamp = static_cast<std::int64_t>((origin + sound->From) / av_q2d(sound->TimeBase));
    // Lands at or before the wanted time. Its result is not needed: wherever reading begins,
    // Take() passes over the samples that lie before From.
    av_seek_frame(sound->File->Format(), sound->Track->Stream().index, stamp, AVSEEK_FLAG_BACKWARD);
  }
  return sound;
}

VideoSound::~VideoSound() {
  swr_free(&Resampler);
  av_channel_layout_uninit(&InLayout);
}

// Counts in frames, one sample for each channel, while Pending is indexed in floats. A request may
// span several blocks, and fewer frames than asked for means that the track has ended.
long long VideoSound::Read(float* samples, long long frames) {
  long long done = 0;
  while (done < frames) {
    if (PendingAt >= Pending.size()) {
      // A block may leave Pending empty, for instance when it lies wholly before From, so the loop
      // looks again instead of copying.
      if (!Refill()) break;
      continue;
    }
    const long long ready = static_cast<long long>(Pending.size() - PendingAt) / ChannelCount;
    const long long n = std::min(ready, frames - done);
    std::memcpy(samples + done * ChannelCount, Pending.data() + PendingAt,
                sizeof(float) * static_cast<std::size_t>(n * ChannelCount));
    PendingAt += static_cast<std::size_t>(n * ChannelCount);
    done += n;
  }
  return done;
}

bool VideoSound::Refill() {
  if (!Track->Next(Block.get())) return false;
  Take(*Block);
  return true;
}

void VideoSound::Take(const AVFrame& block) {
  Pending.clear();
  PendingAt = 0;
  if (block.nb_samples <= 0 || block.sample_rate <= 0) return;
  // The converter follows the blocks' format, which a stream may change.
  AVChannelLayout in{};
  // A layout that gives only a number of channels is replaced by the usual layout for that number,
  // so that the resampler knows how to mix it.
  if (block.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || block.ch_layout.nb_channels <= 0)
    av_channel_layout_default(&in, std::max(1, block.ch_layout.nb_channels));
  else
    av_channel_layout_copy(&in, &block.ch_layout);
  if (!Resampler || block.format != InFormat || block.sample_rate != InRate ||
      av_channel_layout_compare(&in, &InLayout) != 0) {
    AVChannelLayout out{};
    av_channel_layout_default(&out, ChannelCount);
    const bool made = swr_alloc_set_opts2(&Resampler, &out, AV_SAMPLE_FMT_FLT, SampleRate, &in,
                                          static_cast<AVSampleFormat>(block.format),
                                          block.sample_rate, 0, nullptr) >= 0 &&
                      swr_init(Resampler) >= 0;
    av_channel_layout_uninit(&out);
    av_channel_layout_uninit(&InLayout);
    av_channel_layout_copy(&InLayout, &in);
    // After a failure, -1 matches no block's format, so the next block tries to set up the
    // converter again.
    InFormat = made ? block.format : -1;
    InRate = block.sample_rate;
  }
  av_channel_layout_uninit(&in);
  if (InFormat < 0) return;  // a block of a format that cannot be converted is not heard
  // Room for the most frames that the resampler may give; the count it returns is what is used.
  std::vector<float> converted(
      static_cast<std::size_t>(swr_get_out_samples(Resampler, block.nb_samples)) * ChannelCount);
  std::uint8_t* to[] = {reinterpret_cast<std::uint8_t*>(converted.data())};
  const int count =
      swr_convert(Resampler, to, static_cast<int>(converted.size() / ChannelCount),
                  const_cast<const std::uint8_t**>(block.extended_data), block.nb_samples);
  if (count <= 0) return;
  // Where the block stands on the video's time line, and where the samples before it end.
  const double expected = From + static_cast<double>(Given) / SampleRate;
  const double at =
      block.best_effort_timestamp != AV_NOPTS_VALUE
          ? static_cast<double>(block.best_effort_timestamp) * av_q2d(TimeBase) - Origin
          : expected;
  long long silence = 0, skip = 0;
  // The first block is placed exactly, however small the difference, since nothing before it has
  // to join on smoothly.
  if (First || std::abs(at - expected) > kSlack) {
    // At 48000 frames a second, a block at 1.5 s where 1.0 s was expected gets 24000 frames of
    // silence before it; one at 0.9 s loses its first 4800.
    const long long offset = std::llround(std::min(at - expected, kLongestGap) * SampleRate);
    (offset > 0 ? silence : skip) = std::abs(offset);
  }
  First = false;
  // A block that lies wholly in the overlap is dropped whole. Given then stays as it was, so the
  // next block is measured against the same expected time.
  skip = std::min<long long>(skip, count);
  Pending.assign(static_cast<std::size_t>(silence * ChannelCount), 0.0f);
  Pending.insert(Pending.end(), converted.begin() + skip * ChannelCount,
                 converted.begin() + static_cast<long long>(count) * ChannelCount);
  Given += silence + (count - skip);
}

}  // namespace viewers
