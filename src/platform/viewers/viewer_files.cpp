#include "viewer_files.h"

#include <filesystem>

#include "../gdi/picture_file.h"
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
  return Cannot(failure) + std::filesystem::path(path).filename().string() + ": " + why + ".";
}

ShownPicture DrawPicture(const std::string& path, const std::function<TSize(TSize own)>& sizeFor,
                         Scaling scaling, TColor ground, const char* where) {
  ShownPicture shown;
  const auto draw = [&](gdi::ShownRows&& rows) {
    shown.Problem = gdi::ReadPictureRows(path, rows);
    shown.Size = rows.OwnSize();
    if (shown.Problem.empty()) shown.Pixels = rows.Take();
  };
  if (scaling == Scaling::Sampled) {
    draw(gdi::SampledRows(sizeFor, ground));
  } else {
    draw(gdi::AveragedRows(sizeFor, ground));
  }
  if (!shown.Pixels) ReportFailure(Failure::Read, path, shown.Problem, where);
  return shown;
}

std::unique_ptr<TDib> WholePicture(const std::string& path, TColor ground) {
  gdi::WholeRows rows(ground);
  const std::string problem = gdi::ReadPictureRows(path, rows);
  auto whole = rows.Take();
  if (!problem.empty() || !whole) return std::make_unique<TDib>(0, 0);
  return whole;
}

}  // namespace viewers
