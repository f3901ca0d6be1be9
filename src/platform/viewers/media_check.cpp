#include "media_check.h"

#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "../base/file_stamp.h"
#include "../frame/wave_file.h"
#include "../gdi/picture_file.h"
#include "midi_notes.h"
#include "video_file.h"
#include "video_frames.h"
#include "video_sound.h"

namespace viewers {
namespace {

std::string PictureProblem(const std::string& path) { return gdi::PictureFileProblem(path); }

// What a viewer of the video file would meet: that it does not open, that its first frame or
// the first second of its sound does not decode, or that its container does not read to its
// end. The rest of its pictures are decoded only when shown, so that a long video is judged at
// the speed of reading it.
std::string VideoFileProblem(const std::string& path) {
  VideoFrames frames(path);
  if (!frames.IsOpen()) return frames.Problem();
  if (frames.HasSound()) {
    std::string why;
    const auto sound = VideoSound::Open(path, frames.Origin(), 0, why);
    if (!sound) return "its sound cannot be played: " + why;
    std::vector<float> second(static_cast<std::size_t>(sound->Rate() * sound->Channels()));
    sound->Read(second.data(), sound->Rate());
    if (!sound->Problem().empty()) return sound->Problem();
  }
  frames.Skim();
  return frames.Damage();
}

std::string SoundProblem(const std::string& path) { return frame::SoundReader(path).Problem(); }

std::string MusicProblem(const std::string& path) {
  std::string why;
  return ReadMidiNotes(path, &why) ? std::string() : why;
}

struct Reader {
  const char* Type;
  std::string (*Problem)(const std::string& path);
};

constexpr Reader kReaders[] = {
    {"PIC", PictureProblem}, {"FLAG", PictureProblem}, {"ATLS", PictureProblem},
    {"VID", PictureProblem}, {"ANIM", PictureProblem}, {"SLDS", PictureProblem},
    {"AUD", SoundProblem},   {"BITE", SoundProblem},   {"MIDI", MusicProblem},
};

bool IsMovingImage(const std::string& typeCode) {
  return typeCode == "VID" || typeCode == "ANIM" || typeCode == "SLDS";
}

std::string ReadProblem(const std::string& typeCode, const std::string& path, bool oneFile) {
  // A moving image's one file is a video file unless it is a picture (moving_image.h).
  if (IsMovingImage(typeCode) && oneFile && ReadAsVideo(path)) return VideoFileProblem(path);
  for (const Reader& reader : kReaders)
    if (typeCode == reader.Type) return reader.Problem(path);
  return "no files are read for items of type " + typeCode;
}

// What reading each file found, kept while the file's stamp holds: a build lists the media that
// will not be read and then checks the folder, and so asks of every file twice.
struct Found {
  base::FileStamp Stamp;
  std::string Problem;
};
std::mutex FoundGuard;
std::map<std::tuple<std::string, std::string, bool>, Found> FoundProblems;

}  // namespace

std::string MediaFileProblem(const std::string& typeCode, const std::string& path,
                             std::size_t itemFiles) {
  const std::optional<base::FileStamp> stamp = base::StampOf(path);
  auto key = std::make_tuple(typeCode, path, itemFiles == 1);
  if (stamp) {
    const std::lock_guard lock(FoundGuard);
    const auto found = FoundProblems.find(key);
    if (found != FoundProblems.end() && found->second.Stamp == *stamp) return found->second.Problem;
  }
  std::string problem = ReadProblem(typeCode, path, itemFiles == 1);
  if (stamp && base::StampOf(path) == stamp) {
    const std::lock_guard lock(FoundGuard);
    FoundProblems.insert_or_assign(std::move(key), Found{*stamp, problem});
  }
  return problem;
}

}  // namespace viewers
