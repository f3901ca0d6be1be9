/*
 * Encodes drawn frames and mono sound into one WebM file held in memory. EncodeWebm opens both
 * tracks, writes the header, then for each frame sends the sound up to that frame's end before the
 * picture. Encode passes each frame to its encoder and the resulting packets to the container,
 * whose output reaches Memory through the two I/O callbacks. Both encoders must be drained before
 * the trailer is written, and the I/O buffer flushed before the bytes are taken.
 */
#include "webm_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kBufferSize = 64 * 1024;
constexpr std::int64_t kVideoBitRate = 400'000;
constexpr int kVorbisQuality = 3;  // of -1 to 10

// The file as libavformat writes it, seeking back to fill in its lengths and index.
struct Memory {
  std::vector<std::uint8_t> Bytes;
  std::int64_t At = 0;

  // Writes at the current position, overwriting what is there and growing the vector only past its
  // end. With 100 bytes held and At at 90, a write of 20 replaces 10 bytes and adds 10.
  static int Write(void* self, std::uint8_t* from, int size) {
    auto* m = static_cast<Memory*>(self);
    const auto end = static_cast<std::size_t>(m->At + size);
    if (end > m->Bytes.size()) m->Bytes.resize(end);
    std::memcpy(m->Bytes.data() + m->At, from, static_cast<std::size_t>(size));
    m->At += size;
    return size;
  }
  static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(self);
    const auto size = static_cast<std::int64_t>(m->Bytes.size());
    // AVSEEK_FORCE is only a flag added to the mode, so it is masked off first. AVSEEK_SIZE asks
    // for the length and must not move the position; SEEK_SET falls to the default, its offset
    // being absolute already.
    switch (whence & ~AVSEEK_FORCE) {
      case AVSEEK_SIZE:
        return size;
      case SEEK_CUR:
        offset += m->At;
        break;
      case SEEK_END:
        offset += size;
        break;
      default:
        break;
    }
    if (offset < 0) return AVERROR(EINVAL);
    m->At = offset;
    return offset;
  }
};

// The FFmpeg libraries report errors as negative numbers; zero and positive results count as
// success.
void Check(int result, const char* what) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(std::string("cannot encode the video: ") + what + " (" + reason + ")");
}

template <typename T>
T* Made(T* object, const char* what) {
  if (!object) throw std::runtime_error(std::string("cannot encode the video: no ") + what);
  return object;
}

// The library's free functions take the address of the pointer, so unique_ptr needs these small
// adapters.
struct EncoderDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using EncoderPtr = std::unique_ptr<AVCodecContext, EncoderDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

// The output file: its container and the memory it is written into.
class Output {
 public:
  Output() {
    auto* buffer = static_cast<std::uint8_t*>(Made(av_malloc(kBufferSize), "memory"));
    // The library keeps the address of File for its callbacks, so an Output must stay where it was
    // built; that is why it cannot be copied.
    Io = avio_alloc_context(buffer, kBufferSize, 1, &File, nullptr, Memory::Write, Memory::Seek);
    // Without a context the buffer still belongs to this code, and the next line throws.
    if (!Io) av_free(buffer);
    Made(Io, "memory");
    Check(avformat_alloc_output_context2(&Container, nullptr, "webm", nullptr), "the container");
    Container->pb = Io;
    Container->flags |= AVFMT_FLAG_BITEXACT;  // no random identifiers in the file
  }
  ~Output() {
    avformat_free_context(Container);
    // The buffer is freed through Io, since libavformat may have replaced the one given at the
    // start. Freeing the context does not free it.
    if (Io) av_freep(&Io->buffer);
    avio_context_free(&Io);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  AVFormatContext* Container = nullptr;
  AVIOContext* Io = nullptr;
  Memory File;
};

// One stream of the file with its encoder.
struct Track {
  EncoderPtr Encoder;
  AVStream* Stream = nullptr;
};

// Builds an encoder and its stream. setUp must run before avcodec_open2, which fixes the settings,
// and the stream's parameters are copied after it, because opening may fill in header data that
// the container needs.
Track OpenTrack(Output& out, AVCodecID id, const char* name,
                const std::function<void(AVCodecContext&)>& setUp) {
  const AVCodec* codec = Made(avcodec_find_encoder(id), name);
  Track track;
  track.Encoder.reset(Made(avcodec_alloc_context3(codec), name));
  AVCodecContext& encoder = *track.Encoder;
  // One thread, together with the bit-exact flag, keeps the output the same from run to run.
  encoder.thread_count = 1;
  encoder.flags |= AV_CODEC_FLAG_BITEXACT;
  // Such a container stores the codec's setup data once in its header, so the encoder must not put
  // it in the packets.
  if (out.Container->oformat->flags & AVFMT_GLOBALHEADER)
    encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  setUp(encoder);
  Check(avcodec_open2(&encoder, codec, nullptr), name);
  track.Stream = Made(avformat_new_stream(out.Container, nullptr), "stream");
  // This is only a wish: writing the header may change the stream's time base, so Encode converts
  // the times of each packet.
  track.Stream->time_base = encoder.time_base;
  Check(avcodec_parameters_from_context(track.Stream->codecpar, &encoder), name);
  return track;
}

// Hands `frame` (null: the end) to the track's encoder and writes what it gives.
void Encode(Output& out, Track& track, AVFrame* frame, AVPacket* packet) {
  Check(avcodec_send_frame(track.Encoder.get(), frame), "a frame");
  // One frame may give no packet or several. EAGAIN means that the encoder wants more input, EOF
  // that it is drained after the null frame.
  for (;;) {
    const int got = avcodec_receive_packet(track.Encoder.get(), packet);
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
    Check(got, "a packet");
    // Times go from the encoder's unit to the stream's: picture 12 at 1/24 second becomes 500 if
    // the stream counts milliseconds.
    av_packet_rescale_ts(packet, track.Encoder->time_base, track.Stream->time_base);
    packet->stream_index = track.Stream->index;
    // The call takes over the packet's data and leaves it blank, so the caller can use one packet
    // throughout.
    Check(av_interleaved_write_frame(out.Container, packet), "the file");
  }
}

// The canvas as a VP8 picture's planes.
void FillPicture(const Canvas& canvas, SwsContext* converter, std::vector<std::uint8_t>& rgb,
                 AVFrame& picture) {
  const int w = canvas.Width(), h = canvas.Height();
  rgb.resize(3 * static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = canvas.At(x, y);
      std::uint8_t* p = rgb.data() + 3 * (static_cast<std::size_t>(y) * w + x);
      p[0] = c.R;
      p[1] = c.G;
      p[2] = c.B;
    }
  }
  // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
  // buffer of its own before it is overwritten.
  Check(av_frame_make_writable(&picture), "a picture");
  const std::uint8_t* rows[] = {rgb.data()};
  const int strides[] = {3 * w};
  sws_scale(converter, rows, strides, 0, h, picture.data, picture.linesize);
}

}  // namespace

std::vector<std::uint8_t> EncodeWebm(const WebmVideo& video) {
  av_log_set_level(AV_LOG_ERROR);  // the encoders' notes of what they are are not the author's
  Output out;
  Track pictures = OpenTrack(out, AV_CODEC_ID_VP8, "VP8 encoder", [&](AVCodecContext& c) {
    c.width = video.Width;
    c.height = video.Height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.time_base = {1, video.Rate};
    c.framerate = {video.Rate, 1};
    c.gop_size = video.Rate;  // a key frame every second, for seeking
    c.bit_rate = kVideoBitRate;
    av_opt_set(c.priv_data, "deadline", "good", 0);
    av_opt_set_int(c.priv_data, "cpu-used", 4, 0);
  });
  Track sound = OpenTrack(out, AV_CODEC_ID_VORBIS, "Vorbis encoder", [&](AVCodecContext& c) {
    c.sample_rate = video.SampleRate;
    // Planar floats: each channel has its own plane, so the mono sound lies wholly in data[0].
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&c.ch_layout, 1);
    c.time_base = {1, video.SampleRate};
    // This flag makes the encoder follow global_quality instead of a bit rate; the quality is
    // given in lambda units.
    c.flags |= AV_CODEC_FLAG_QSCALE;
    c.global_quality = kVorbisQuality * FF_QP2LAMBDA;
  });
  // The header describes the streams, so both tracks have to be open by now.
  Check(avformat_write_header(out.Container, nullptr), "the file's header");

  PacketPtr packet(Made(av_packet_alloc(), "packet"));
  FramePtr picture(Made(av_frame_alloc(), "picture"));
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = video.Width;
  picture->height = video.Height;
  Check(av_frame_get_buffer(picture.get(), 0), "a picture");
  SwsContext* converter =
      Made(sws_getContext(video.Width, video.Height, AV_PIX_FMT_RGB24, video.Width, video.Height,
                          AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr),
           "picture converter");
  const std::unique_ptr<SwsContext, void (*)(SwsContext*)> converterOwner(converter,
                                                                          sws_freeContext);
  FramePtr samples(Made(av_frame_alloc(), "samples"));
  // A frame size of 0 means that the encoder sets no fixed block, and 1024 samples are then sent
  // at a time.
  const int block = sound.Encoder->frame_size > 0 ? sound.Encoder->frame_size : 1024;
  std::size_t sent = 0;
  // The sound up to `end` samples, in the encoder's blocks.
  const auto soundUpTo = [&](std::size_t end) {
    end = std::min(end, video.Sound.size());
    while (sent < end) {
      const int count = static_cast<int>(std::min<std::size_t>(block, video.Sound.size() - sent));
      // Dropping the old buffer also resets the frame's fields, so they are all set again for each
      // block.
      av_frame_unref(samples.get());
      samples->format = AV_SAMPLE_FMT_FLTP;
      samples->sample_rate = video.SampleRate;
      samples->nb_samples = count;
      av_channel_layout_default(&samples->ch_layout, 1);
      Check(av_frame_get_buffer(samples.get(), 0), "samples");
      std::memcpy(samples->data[0], video.Sound.data() + sent, sizeof(float) * count);
      // The sound's time base is one sample, so the sample count serves as the time.
      samples->pts = static_cast<std::int64_t>(sent);
      Encode(out, sound, samples.get(), packet.get());
      sent += static_cast<std::size_t>(count);
    }
  };
  std::vector<std::uint8_t> rgb;
  for (int frame = 0; frame < video.Frames; ++frame) {
    // At 24 frames and 22050 samples a second, frame 0 asks for 22050 / 24 = 918 samples. Whole
    // blocks are sent, so the sound may run ahead, and the next call sends only what is still
    // lacking.
    soundUpTo(static_cast<std::size_t>(frame + 1) * video.SampleRate / video.Rate);
    FillPicture(video.Draw(frame), converter, rgb, *picture);
    picture->pts = frame;
    Encode(out, pictures, picture.get(), packet.get());
  }
  // Sound that outlasts the pictures is sent here.
  soundUpTo(video.Sound.size());
  Encode(out, pictures, nullptr, packet.get());
  Encode(out, sound, nullptr, packet.get());
  Check(av_write_trailer(out.Container), "the file's end");
  avio_flush(out.Io);
  return std::move(out.File.Bytes);
}
