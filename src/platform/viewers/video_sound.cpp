#include "video_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "viewer_drawing.h"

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
  AVFormatContext* container = sound->File->Format();
  sound->Index = sound->File->BestStream(AVMEDIA_TYPE_AUDIO);
  if (sound->Index < 0) {
    why = "the file holds no sound";
    return nullptr;
  }
  for (unsigned i = 0; i < container->nb_streams; ++i)
    if (static_cast<int>(i) != sound->Index) container->streams[i]->discard = AVDISCARD_ALL;
  sound->Codec = sound->File->OpenDecoder(sound->Index, why);
  if (!sound->Codec) return nullptr;
  const AVCodecContext& codec = *sound->Codec;
  if (codec.sample_rate <= 0 || codec.ch_layout.nb_channels <= 0) {
    why = "its sound has no rate or no channels";
    return nullptr;
  }
  sound->SampleRate = codec.sample_rate;
  sound->ChannelCount = codec.ch_layout.nb_channels == 1 ? 1 : 2;
  sound->TimeBase = container->streams[sound->Index]->time_base;
  sound->Origin = origin;
  sound->From = std::max(0.0, fromSecond);
  sound->Block.reset(av_frame_alloc());
  sound->Packet.reset(av_packet_alloc());
  if (!sound->Block || !sound->Packet) {
    why = "not enough memory";
    return nullptr;
  }
  if (sound->From > 0) {
    const auto stamp = static_cast<std::int64_t>((origin + sound->From) / av_q2d(sound->TimeBase));
    av_seek_frame(container, sound->Index, stamp, AVSEEK_FLAG_BACKWARD);
  }
  return sound;
}

VideoSound::~VideoSound() {
  swr_free(&Resampler);
  av_channel_layout_uninit(&InLayout);
}

void VideoSound::NoteFault(int error) {
  if (!Fault.empty()) return;
  const std::string said = File->LibraryMessage();
  if (error >= 0 && said.empty()) return;
  Fault = "damaged sound data at " + PlayingTime(From + static_cast<double>(Given) / SampleRate) +
          " (" + (said.empty() ? AvReason(error) : said) + ")";
}

long long VideoSound::Read(float* samples, long long frames) {
  long long done = 0;
  while (done < frames) {
    if (PendingAt >= Pending.size()) {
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
  for (;;) {
    const int received = avcodec_receive_frame(Codec.get(), Block.get());
    if (received == 0) {
      Take(*Block);
      NoteFault(0);
      return true;
    }
    if (received == AVERROR_EOF || Flushed) return false;
    if (received != AVERROR(EAGAIN)) NoteFault(received);
    const int read = av_read_frame(File->Format(), Packet.get());
    if (read < 0) {
      NoteFault(read == AVERROR_EOF ? 0 : read);
      avcodec_send_packet(Codec.get(), nullptr);
      Flushed = true;
      continue;
    }
    if (Packet->stream_index == Index) {
      const int sent = avcodec_send_packet(Codec.get(), Packet.get());
      NoteFault(sent < 0 && sent != AVERROR(EAGAIN) ? sent : 0);
    }
    av_packet_unref(Packet.get());
  }
}

void VideoSound::Take(const AVFrame& block) {
  Pending.clear();
  PendingAt = 0;
  if (block.nb_samples <= 0 || block.sample_rate <= 0) return;
  // The converter follows the blocks' format, which a stream may change.
  AVChannelLayout in{};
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
    InFormat = made ? block.format : -1;
    InRate = block.sample_rate;
  }
  av_channel_layout_uninit(&in);
  if (InFormat < 0) {
    NoteFault(AVERROR(EINVAL));
    return;
  }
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
  if (First || std::abs(at - expected) > kSlack) {
    const long long offset = std::llround(std::min(at - expected, kLongestGap) * SampleRate);
    (offset > 0 ? silence : skip) = std::abs(offset);
  }
  First = false;
  skip = std::min<long long>(skip, count);
  Pending.assign(static_cast<std::size_t>(silence * ChannelCount), 0.0f);
  Pending.insert(Pending.end(), converted.begin() + skip * ChannelCount,
                 converted.begin() + static_cast<long long>(count) * ChannelCount);
  Given += silence + (count - skip);
}

}  // namespace viewers
