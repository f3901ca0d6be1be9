// A video file of the content (WebM, Matroska, Ogg, MP4 and QuickTime, AVI, MPEG, FLV, ASF),
// opened with libavformat to read its packets and with libavcodec to decode one of its streams.
// The file is read as a regular file only (base/regular_file.h), through the library's own I/O
// over the descriptor: nothing else is opened on its behalf (a container that names other files
// or addresses does not reach them), and only the container formats above are recognised, so
// that a text or a picture is not taken for a video.
#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "../base/regular_file.h"

namespace viewers {

// Whether the file at `path` is for the video reader: a regular file that can be read and,
// by its content, is no picture (gdi/picture_file.h). A file that cannot be read is left to the
// picture reader, which says why.
bool ReadAsVideo(const std::string& path);

// The reason of a library's error code, as a phrase ("invalid data found when processing input").
std::string AvReason(int error);

// An open decoder, freed with the object.
struct DecoderDeleter {
  void operator()(AVCodecContext* context) const;
};
using Decoder = std::unique_ptr<AVCodecContext, DecoderDeleter>;

struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

class VideoFile {
 public:
  // Opens the file at `path`: null with `why` set when it is no video file that is read ("does
  // not exist", "not a video file of a kind that is read ...").
  static std::unique_ptr<VideoFile> Open(const std::string& path, std::string& why);
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  AVFormatContext* Format() const { return Container; }
  // The stream of that kind that the file means to be played (-1 when it has none).
  int BestStream(AVMediaType type) const;

  // The first warning or error that the libraries gave while reading the file's data or
  // decoding it, once it was open ("file ended prematurely"); "" while none. Any thread may ask.
  std::string LibraryMessage() const;

 private:
  friend class StreamDecoder;
  explicit VideoFile(base::RegularFile file) : File(std::move(file)) {}
  // Keeps what the libraries say about `object` (the container, a decoder).
  void Listen(const void* object);
  // A decoder of stream `index` on one thread; null with `why` set when none can be made.
  Decoder OpenDecoder(int index, std::string& why);

  base::RegularFile File;
  std::int64_t At = 0;  // where the next read begins
  AVIOContext* Io = nullptr;
  AVFormatContext* Container = nullptr;
  std::string Said;  // guarded by the libraries' listener

  static int Read(void* self, std::uint8_t* to, int size);
  static std::int64_t Seek(void* self, std::int64_t offset, int whence);
};

// One stream of a video file decoded: its packets read from the file and handed to its decoder
// as frames are asked for; the file's other streams are passed over unread. Data that does not
// decode, or a container that does not read on, is passed over, and the first fault kept.
class StreamDecoder {
 public:
  // The stream of `type` that the file means to be played; !IsOpen() with `why` set when the
  // file has none or its coding is not decoded. `what` names its data in a fault ("video").
  StreamDecoder(VideoFile& file, AVMediaType type, const char* what, std::string& why);

  bool IsOpen() const { return Codec != nullptr; }
  const AVStream& Stream() const { return *File.Format()->streams[Index]; }
  const AVCodecContext& Context() const { return *Codec; }
  // Where the times of faults are counted from, in seconds of the stream's time line.
  void SetOrigin(double seconds) { Origin = seconds; }

  // The next frame into `into`: false at the end of the stream.
  bool Next(AVFrame* into);
  // Reads the rest of the file without decoding it, for the faults of its container; no frame
  // follows afterwards.
  void Skim();
  // The file has been sought: the decoder begins anew.
  void Restart();

  // The first fault ("damaged video data at 0:02.8 (file ended prematurely)"), "" while none.
  const std::string& Fault() const { return First; }

 private:
  // Keeps the first fault: a library's error code (below 0), or what the libraries said.
  void NoteFault(int error);

  VideoFile& File;
  const char* What;
  int Index = -1;
  Decoder Codec;
  PacketPtr Packet;
  bool Flushed = false;               // the end of the packets has been handed to the decoder
  bool Drained = false;               // the decoder has given its last frame
  std::int64_t Fed = AV_NOPTS_VALUE;  // the stamp of the last packet of the stream read
  double Origin = 0;
  std::string First;
};

}  // namespace viewers
