/*
 * Opens a video file through libavformat, with reads served from a descriptor this code holds, and
 * decodes one stream of it frame by frame. VideoFile::Open builds the reading context and the
 * container; a StreamDecoder then picks a stream, has the file open its decoder and pulls frames
 * with Next until it is drained. The log callback stores the first complaint about a registered
 * object in the Said of its VideoFile, and NoteFault works that into a message. Objects must be
 * unregistered before they are freed, and a StreamDecoder needs its file for as long as it reads.
 */
#include "video_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_map>

extern "C" {
#include <libavutil/log.h>
}

#include "../gdi/picture_budget.h"
#include "../gdi/picture_file.h"
#include "viewer_drawing.h"

namespace viewers {
namespace {

constexpr int kBufferSize = 64 * 1024;
constexpr std::size_t kHeadBytes = 4096;  // what tells a picture file from another
// The containers that are read, by the names of libavformat's demuxers.
constexpr const char* kContainers = "matroska,mov,ogg,avi,mpeg,mpegts,flv,asf";
constexpr const char* kNotVideo =
    "not a video file of a kind that is read (WebM, Matroska, Ogg, MP4, QuickTime, AVI, MPEG, "
    "FLV or ASF)";

// What the libraries say about the data of the files open (a part of a file that does not
// parse, a file that ends before its end): the first warning or error about each file, by the
// library objects that read it. Everything else they say goes unprinted; the viewers report
// what matters themselves.
std::mutex HeardLock;
// The key is the library's context and the value points to the Said of the VideoFile that
// registered it. HeardLock guards the map and those strings alike.
std::unordered_map<const void*, std::string*> Heard;

void Hear(void* object, int level, const char* format, va_list args) {
  // The libraries' level numbers fall as severity rises, so a higher number than the warning's is
  // mere information.
  if (level > AV_LOG_WARNING || !object) return;
  const std::lock_guard lock(HeardLock);
  const auto listener = Heard.find(object);
  // A string already filled is left alone: the first complaint is usually nearest the cause, and
  // later ones would hide it.
  if (listener == Heard.end() || !listener->second->empty()) return;
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  std::string said = text;
  while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
  if (!said.empty()) said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
  *listener->second = said;
}

void ListenToLibraries() {
  static std::once_flag once;
  // The callback is one for the whole process, which is why Hear has to find the file by its
  // object.
  std::call_once(once, [] { av_log_set_callback(Hear); });
}

// Nothing that a file names is opened.
int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

}  // namespace

// Tells by exclusion: a regular file that is not empty and whose head is no known picture format
// counts as video. Whether it really is one shows when VideoFile::Open tries it.
bool ReadAsVideo(const std::string& path) {
  base::RegularFile file = base::RegularFile::Open(path);
  if (!file || file.Size() == 0) return false;
  std::uint8_t head[kHeadBytes];
  const ssize_t got = ::pread(file.Descriptor(), head, sizeof head, 0);
  return got > 0 &&
         gdi::FormatOf(head, static_cast<std::size_t>(got)) == gdi::PictureFormat::Unknown;
}

std::string AvReason(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  std::string reason = text;
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
  return reason;
}

void ForgetLibraryMessages(const void* object) {
  const std::lock_guard lock(HeardLock);
  Heard.erase(object);
}

void DecoderDeleter::operator()(AVCodecContext* context) const {
  // The entry goes before the context is freed, since a new object at the same address would
  // otherwise write to this file's string.
  ForgetLibraryMessages(context);
  avcodec_free_context(&context);
}

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path, std::string& why) {
  ListenToLibraries();
  base::RegularFile file = base::RegularFile::Open(path);
  if (!file) {
    why = file.Problem();
    return nullptr;
  }
  std::unique_ptr<VideoFile> video(new VideoFile(std::move(file)));
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
  // The context keeps the bare address of the VideoFile for Read and Seek, so the object must stay
  // where it is on the heap. The 0 makes the context read-only.
  video->Io = buffer ? avio_alloc_context(buffer, kBufferSize, 0, video.get(), Read, nullptr, Seek)
                     : nullptr;
  AVFormatContext* container = video->Io ? avformat_alloc_context() : nullptr;
  if (!container) {
    // Once the context exists it owns the buffer and the destructor frees both; without it the
    // buffer is still loose here.
    if (!video->Io) av_free(buffer);
    why = "not enough memory";
    return nullptr;
  }
  container->pb = video->Io;
  // The flag tells the library that the reading context is ours, so closing the container leaves
  // it for the destructor to free.
  container->flags |= AVFMT_FLAG_CUSTOM_IO;
  container->io_open = RefuseOpen;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  const int opened = avformat_open_input(&container, nullptr, nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) {  // the library has freed the context
    // These errors mean that no permitted container recognised the data; others, such as a read
    // error, keep their own reason.
    const bool unknown =
        opened == AVERROR(EINVAL) || opened == AVERROR_INVALIDDATA || opened == AVERROR_EOF;
    why = unknown ? kNotVideo : AvReason(opened);
    return nullptr;
  }
  video->Container = container;
  if (const int found = avformat_find_stream_info(container, nullptr); found < 0) {
    why = "damaged video file (" + AvReason(found) + ")";
    return nullptr;
  }
  // Registered after the probing, so what the libraries say while they open and probe the file is
  // not kept.
  video->Listen(container);
  return video;
}

void VideoFile::Listen(const void* object) {
  const std::lock_guard lock(HeardLock);
  Heard[object] = &Said;
}

std::string VideoFile::LibraryMessage() const {
  const std::lock_guard lock(HeardLock);
  return Said;
}

// The container is closed first because it reads through Io. The buffer is freed through
// Io->buffer, since the library may have replaced the one that Open allocated.
VideoFile::~VideoFile() {
  ForgetLibraryMessages(Container);
  avformat_close_input(&Container);
  if (Io) av_freep(&Io->buffer);
  avio_context_free(&Io);
}

int VideoFile::BestStream(AVMediaType type) const {
  const int index = av_find_best_stream(Container, type, -1, -1, nullptr, 0);
  return index >= 0 ? index : -1;
}

Decoder VideoFile::OpenDecoder(int index, std::string& why) {
  const AVCodecParameters* parameters = Container->streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) {
    why = std::string("its ") + av_get_media_type_string(parameters->codec_type) + " coding (" +
          avcodec_get_name(parameters->codec_id) + ") is not decoded";
    return nullptr;
  }
  Decoder decoder(avcodec_alloc_context3(codec));
  if (!decoder) {
    why = "not enough memory";
    return nullptr;
  }
  decoder->thread_count = 1;
  decoder->max_pixels = gdi::kPictureBudget.MaxPixels;  // a picture that grows in the stream
  int result = avcodec_parameters_to_context(decoder.get(), parameters);
  if (result >= 0) {
    decoder->pkt_timebase = Container->streams[index]->time_base;
    result = avcodec_open2(decoder.get(), codec, nullptr);
  }
  if (result < 0) {
    why = std::string("its ") + codec->name + " data cannot be decoded (" + AvReason(result) + ")";
    return nullptr;
  }
  Listen(decoder.get());
  return decoder;
}

StreamDecoder::StreamDecoder(VideoFile& file, AVMediaType type, const char* what, std::string& why)
    : File(file), What(what), Index(file.BestStream(type)) {
  if (Index < 0) {
    why = std::string("the file holds no ") + what;
    return;
  }
  AVFormatContext* container = File.Format();
  // The demuxer may then drop the packets of the other streams. Next and Skim still compare the
  // index, as some can come through.
  for (unsigned i = 0; i < container->nb_streams; ++i)
    if (static_cast<int>(i) != Index) container->streams[i]->discard = AVDISCARD_ALL;
  Packet.reset(av_packet_alloc());
  if (!Packet) {
    why = "not enough memory";
    return;
  }
  Codec = File.OpenDecoder(Index, why);
}

// Keeps the first fault alone. Callers also pass 0 after steps that went well, to pick up a
// complaint the libraries logged without returning an error. The time comes from the last packet
// fed: 180000 at a time base of 1/90000 with an Origin of 0.5 gives 1.5 seconds.
void StreamDecoder::NoteFault(int error) {
  if (!First.empty()) return;
  const std::string said = File.LibraryMessage();
  if (error >= 0 && said.empty()) return;
  First = std::string("damaged ") + What + " data";
  if (Fed != AV_NOPTS_VALUE)
    First += " at " + PlayingTime(std::max(0.0, Fed * av_q2d(Stream().time_base) - Origin));
  First += " (" + (said.empty() ? AvReason(error) : said) + ")";
}

// Asks the decoder for a frame first and feeds it a packet only when it has none, since one packet
// may give several frames or none. A decoding error is noted and the reading goes on, so a damaged
// stretch does not end the video.
bool StreamDecoder::Next(AVFrame* into) {
  if (Drained) return false;
  for (;;) {
    const int received = avcodec_receive_frame(Codec.get(), into);
    if (received == 0) {
      NoteFault(into->decode_error_flags || (into->flags & AV_FRAME_FLAG_CORRUPT)
                    ? AVERROR_INVALIDDATA
                    : 0);
      return true;
    }
    // After the flush no more packets come, so anything but a frame is the end; without this test
    // a decoder that kept failing would loop for ever.
    if (received == AVERROR_EOF || Flushed) {
      Drained = true;
      return false;
    }
    if (received != AVERROR(EAGAIN)) NoteFault(received);
    const int read = av_read_frame(File.Format(), Packet.get());
    if (read < 0) {
      NoteFault(read == AVERROR_EOF ? 0 : read);
      // An empty packet tells the decoder that the input is over, so that it hands out the frames
      // it still holds back. A read error ends the input in the same way.
      avcodec_send_packet(Codec.get(), nullptr);
      Flushed = true;
      continue;
    }
    if (Packet->stream_index == Index) {
      if (Packet->pts != AV_NOPTS_VALUE) Fed = Packet->pts;
      const int sent = avcodec_send_packet(Codec.get(), Packet.get());
      NoteFault(sent < 0 && sent != AVERROR(EAGAIN) ? sent : 0);
    }
    // The packet is used again for the next read, so its data is released whichever stream it
    // belonged to.
    av_packet_unref(Packet.get());
  }
}

// Reads the rest of the file without decoding it, so that damage the demuxer meets is still noted.
// Afterwards Next returns false until Restart.
void StreamDecoder::Skim() {
  for (;;) {
    const int read = av_read_frame(File.Format(), Packet.get());
    if (read < 0) {
      NoteFault(read == AVERROR_EOF ? 0 : read);
      break;
    }
    if (Packet->stream_index == Index && Packet->pts != AV_NOPTS_VALUE) Fed = Packet->pts;
    av_packet_unref(Packet.get());
    NoteFault(0);
  }
  Drained = Flushed = true;
}

// Clears what the decoder holds from the old position and lets Next read again. It does not move
// the file itself, and a fault already noted stays.
void StreamDecoder::Restart() {
  avcodec_flush_buffers(Codec.get());
  Drained = Flushed = false;
}

int VideoFile::Read(void* self, std::uint8_t* to, int size) {
  auto* video = static_cast<VideoFile*>(self);
  // Reads at the file's own position At, so the descriptor's offset is neither used nor moved.
  const ssize_t got = ::pread(video->File.Descriptor(), to, static_cast<std::size_t>(size),
                              static_cast<off_t>(video->At));
  if (got < 0) return AVERROR(errno);
  // The library expects this code at the end; a plain 0 does not count as one.
  if (got == 0) return AVERROR_EOF;
  video->At += got;
  return static_cast<int>(got);
}

std::int64_t VideoFile::Seek(void* self, std::int64_t offset, int whence) {
  auto* video = static_cast<VideoFile*>(self);
  const auto size = static_cast<std::int64_t>(video->File.Size());
  switch (whence & ~AVSEEK_FORCE) {
    // A question for the size, which must leave the position as it is.
    case AVSEEK_SIZE:
      return size;
    case SEEK_SET:
      break;
    case SEEK_CUR:
      offset += video->At;
      break;
    case SEEK_END:
      offset += size;
      break;
    default:
      return AVERROR(EINVAL);
  }
  if (offset < 0) return AVERROR(EINVAL);
  // Set only once the target has proved valid, so a refused seek changes nothing. A target past
  // the end is accepted, and the next Read there reports the end.
  video->At = offset;
  return offset;
}

}  // namespace viewers
