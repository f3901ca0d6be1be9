/*
 * Checks a catalogue's media against the files in a folder and collects one message for each that
 * is missing or that the viewers' reader refuses. Listed files and a BITE's external sound both go
 * through the judge lambda, which adds to the result only when there is a problem.
 */
#include "unread_media.h"

#include <filesystem>

#include "platform/viewers/media_check.h"

namespace {

bool IsHeard(const std::string& type) { return type == "AUD" || type == "MIDI"; }

bool HasFiles(const std::string& type) { return type != "EVNT" && type != "BITE"; }

}  // namespace

std::vector<UnreadMedia> FindUnreadMedia(const std::vector<CatalogItem>& items,
                                         const std::string& contentFolder) {
  namespace fs = std::filesystem;
  std::vector<UnreadMedia> unread;
  auto judge = [&](const CatalogItem& item, const std::string& file, int line, const char* how) {
    const fs::path path = fs::path(contentFolder) / file;
    const std::string problem =
        fs::is_regular_file(path)
            ? viewers::MediaFileProblem(item.type, path.string(), item.files.size())
            : "the file is missing";
    if (!problem.empty())
      unread.push_back({line, file + " of [" + item.id + "] will not " + how + problem});
  };
  for (const CatalogItem& item : items) {
    if (HasFiles(item.type)) {
      // fileLines runs parallel to files: entry i is the catalogue line that named file i.
      for (std::size_t i = 0; i < item.files.size(); ++i)
        judge(item, item.files[i], item.fileLines[i], IsHeard(item.type) ? "play: " : "be shown: ");
    } else if (item.type == "BITE" && !item.external.empty()) {
      // The external name comes without its extension, and an empty directory must not leave a
      // leading slash.
      const std::string name = item.external + ".WAV";
      judge(item, item.directory.empty() ? name : item.directory + "/" + name, item.externalLine,
            "play: ");
    }
  }
  return unread;
}
