/*
 * Hands out shared event lists by resolved path, reading a file only when no entry with its
 * present stamp is held.
 */
#include "timeline_index_cache.h"

#include <optional>

#include "platform/settings/cd_path.h"

std::shared_ptr<const MxTimelineData> MxTimelineIndexCache::Find(const std::string& fileName) {
  if (Folder != ContentFolder()) {
    Entries.clear();
    Folder = ContentFolder();
  }
  std::string path = fileName;
  replaceCDPath(path);
  // Taken before the read, so a file rewritten meanwhile is kept under its older stamp and read
  // again next time.
  const std::optional<base::FileStamp> stamp = base::StampOf(path);
  const auto kept = Entries.find(path);
  if (kept != Entries.end() && stamp && kept->second.Stamp == *stamp) return kept->second.Data;
  if (kept != Entries.end()) Entries.erase(kept);
  if (!stamp) return nullptr;
  auto data = std::make_shared<MxTimelineData>();
  if (ReadIndexFile(*data, path.c_str()) == 0) return nullptr;
  Entries.emplace(path, Entry{*stamp, data});
  return data;
}

MxTimelineIndexCache& TimelineIndexes() {
  static MxTimelineIndexCache cache;
  return cache;
}
