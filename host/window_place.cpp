/*
 * Writes the window's place as one line of words under a heading and reads it back by scanning for
 * the first line that parses. A missing file and a file with no usable line give the same empty
 * result, so a caller needs one fallback for both.
 */
#include "window_place.h"

#include <sstream>

#include "platform/settings/atomic_file.h"

namespace {

constexpr const char* kHeading = "# mxhost: where the window stood when it closed\n";

}  // namespace

std::filesystem::path WindowPlaceFile(const std::filesystem::path& sessionFile) {
  // An empty session path must stay empty; otherwise the result would be "window.txt" in the
  // current directory.
  return sessionFile.empty() ? std::filesystem::path() : sessionFile.parent_path() / "window.txt";
}

std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> text = settings::ReadWholeFile(file.string(), problem);
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, rest;
    WindowPlace place;
    // The heading fails here because "mxhost:" is no number for X. X and Y may be negative, but a
    // window without a positive size is refused.
    if (!(words >> word >> place.X >> place.Y >> place.Width >> place.Height) || word != "window" ||
        place.Width <= 0 || place.Height <= 0) {
      continue;
    }
    // The last word is optional: its absence, or another word in its place, means not full screen.
    place.FullScreen = static_cast<bool>(words >> rest) && rest == "fullscreen";
    return place;
  }
  return std::nullopt;
}

bool WriteWindowPlace(const std::filesystem::path& file, const WindowPlace& place,
                      std::string& error) {
  const std::string line = "window " + std::to_string(place.X) + " " + std::to_string(place.Y) +
                           " " + std::to_string(place.Width) + " " + std::to_string(place.Height) +
                           (place.FullScreen ? " fullscreen" : "") + "\n";
  return settings::ReplaceFile(file.string(), kHeading + line, error);
}
