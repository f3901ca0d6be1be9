/*
 * Reads pictures for the viewers and words what is said when a media file cannot be used.
 * DrawPicture runs the file through one of two scalers and passes a failure to ReportFailure,
 * while WholePicture fails without a report. The window texts are built apart from the report, so
 * a viewer asks for FailureText or RefusedText itself.
 */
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

std::string RefusedText(Failure failure, const content::MediaItem& item, std::size_t index) {
  // Only an empty path beside a known name counts as a refusal; an index past either list gives ""
  // as well.
  if (index >= item.Files.size() || index >= item.FileNames.size() || !item.Files[index].empty() ||
      item.FileNames[index].empty()) {
    return {};
  }
  const std::string& name = item.FileNames[index];
  // The report named where the file leads; the window says only why it is not read.
  std::string why = ConfinementProblem(content::ContentRoot() + name);
  // Cuts the reason before ", to "; without that mark find gives npos and the whole reason stays.
  why = why.empty() ? "leads out of the content folder" : why.substr(0, why.find(", to "));
  return Cannot(failure) + name + ": it " + why + ".";
}

ShownPicture DrawPicture(const std::string& path, const std::function<TSize(TSize own)>& sizeFor,
                         Scaling scaling, TColor ground, const char* where) {
  ShownPicture shown;
  const auto draw = [&](gdi::ShownRows&& rows) {
    shown.Problem = gdi::ReadPictureRows(path, rows);
    // Taken even after a failed read, so Size may be set while Pixels is null.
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
  // An empty 0 by 0 bitmap stands for failure, so callers test IsOK() and never meet a null
  // pointer.
  if (!problem.empty() || !whole) return std::make_unique<TDib>(0, 0);
  return whole;
}

}  // namespace viewers
