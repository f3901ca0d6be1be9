// ZMediaLocation and locateMedia: where a media item is stored. A media reference names its
// item by "id" and is found in the content folder's media pack; an article reference ("tag=...
// seqnum=...", "name=...", "number=...") is found as its article's file, so that article
// references can be compared the same way.
#pragma once

#include <cstdint>
#include <string>

#include "../settings/cmd_line.h"

class ZMediaLocation {
 public:
  std::string DataFile;     // full path of the file that holds the item's header
  std::int32_t Offset = 0;  // byte offset of that header in DataFile
  // Folder of the item's external files with a trailing '/': Directory + name + ".WAV" is
  // the path of an external sound named in the header.
  std::string Directory;
  // The item's media type code as its header gives it: "PIC", ..., "ART" for an article;
  // "" when the header is not valid.
  std::string MediaType;

  // Both name the same stored item: the same file and the same offset.
  bool operator==(const ZMediaLocation& other) const;
};

// A new location that the caller deletes, or null when the command names no item that the
// content folder holds. An item whose header is damaged is still located (with an empty
// MediaType), so that reading its header can report the damage.
ZMediaLocation* locateMedia(ZCmdLine& command);
