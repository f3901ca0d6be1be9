/*
 * Words a media file's failure for the reporter and for the viewer's window, and loads pictures so
 * that a failed load is reported on the spot.
 */
#include "viewer_files.h"

#include <filesystem>

#include "../settings/cd_path.h"
#include "../settings/reporter.h"

namespace viewers {

namespace {

const char* Cannot(Failure failure) {
  return failure == Failure::Read ? "Cannot read " : "Cannot play ";
}

}  // namespace

void ReportFailure(Failure failure, const std::string& path, const std::string& why,
                   const char* where) {
  const std::string text = Cannot(failure) + ShownContentPath(path) + ": " + why;
  reporter(text.c_str(), where, ZRF_ERROR, "viewers", __LINE__);
}

std::string FailureText(Failure failure, const std::string& path, const std::string& why) {
  // The full stop is added here, so `why` should come without one.
  return Cannot(failure) + std::filesystem::path(path).filename().string() + ": " + why + ".";
}

std::unique_ptr<TDib> ReadPicture(const std::string& path, TColor ground, const char* where) {
  auto picture = std::make_unique<TDib>(path.c_str());
  // Only a picture that loaded is flattened; a failed one is still returned, as the holder of its
  // error text.
  if (picture->IsOK()) {
    picture->Flatten(ground);
  } else {
    ReportFailure(Failure::Read, path, picture->ErrorText(), where);
  }
  return picture;
}

}  // namespace viewers
