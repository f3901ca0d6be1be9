#include "media_check.h"

#include "../frame/wave_file.h"
#include "../gdi/picture_file.h"
#include "midi_notes.h"
#include "video_file.h"
#include "video_frames.h"

namespace viewers {
namespace {

std::string PictureProblem(const std::string& path) { return gdi::PictureFileProblem(path); }

// A frame of a moving image, or its one video file (moving_image.h).
std::string MovingImageProblem(const std::string& path) {
  return ReadAsVideo(path) ? VideoFileProblem(path) : PictureProblem(path);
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
    {"VID", MovingImageProblem}, {"ANIM", MovingImageProblem}, {"SLDS", MovingImageProblem},
    {"AUD", SoundProblem},   {"BITE", SoundProblem},   {"MIDI", MusicProblem},
};

}  // namespace

std::string MediaFileProblem(const std::string& typeCode, const std::string& path) {
  for (const Reader& reader : kReaders)
    if (typeCode == reader.Type) return reader.Problem(path);
  return "no files are read for items of type " + typeCode;
}

}  // namespace viewers
