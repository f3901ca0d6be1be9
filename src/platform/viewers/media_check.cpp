#include "media_check.h"

#include "../frame/wave_file.h"
#include "../gdi/picture_file.h"
#include "midi_notes.h"
#include "video_file.h"
#include "video_frames.h"

namespace viewers {
namespace {

std::string PictureProblem(const std::string& path) { return gdi::PictureFileProblem(path); }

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

}  // namespace

std::string MediaFileProblem(const std::string& typeCode, const std::string& path,
                             std::size_t itemFiles) {
  // A moving image's one file is a video file unless it is a picture (moving_image.h).
  if (IsMovingImage(typeCode) && itemFiles == 1 && ReadAsVideo(path)) return VideoFileProblem(path);
  for (const Reader& reader : kReaders)
    if (typeCode == reader.Type) return reader.Problem(path);
  return "no files are read for items of type " + typeCode;
}

}  // namespace viewers
