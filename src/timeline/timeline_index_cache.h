// The timeline index files as the process has read them: each file is read once and its events
// shared by every timeline window that shows its kind, and so by the go-to-year dialog's years
// sent to them, for as long as the file stays as it was read.
//
// The module keeps one cache for the process (TimelineIndexes). An entry holds while its file's
// stamp (base/file_stamp.h: which file the name leads to, its size and its times of change) is
// the one it was read with: each lookup takes the stamp again (one call) and reads the file anew
// when it differs, so that an index rewritten under a running host is searched as it now is. A
// file that loads no events is not kept, so that it is read again at the next lookup. The whole
// cache is dropped when the content folder changes, so it holds only the files of one content
// folder. It is used on the window system's thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/file_stamp.h"
#include "timeline_index.h"

class MxTimelineIndexCache {
 public:
  // The events of the index file that a profile value names (as ReadIndexFile takes it), or
  // null when it loads none. A window keeps what it was given for as long as it shows it.
  std::shared_ptr<const MxTimelineData> Find(const std::string& fileName);

 private:
  struct Entry {
    base::FileStamp Stamp;
    std::shared_ptr<const MxTimelineData> Data;
  };

  std::string Folder;                              // the content folder of the entries
  std::unordered_map<std::string, Entry> Entries;  // by the file's path, resolved
};

// The module's one cache.
MxTimelineIndexCache& TimelineIndexes();
