// Finding a media item of the reference work by its reference (the command string of a media
// list entry or of a viewer call: "id=ITEM md=PIC viewer=5"), with the paths of its files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// Where the media pack lies in the content folder.
inline constexpr const char* kMediaPack = "media/media.pak";

struct MediaItem {
  std::string Id;
  std::string Type;                // its media type code: PIC, VID, AUD, ...
  std::vector<std::string> Files;  // full paths, in catalogue order (a video's frames); "" for a
                                   // file refused (it leads out of the content folder)
  std::vector<std::string> FileNames;  // the same as the pack names them, relative
  std::string Caption;                 // "" when it has none
  std::string Credit;
  std::string ExternalFile;  // full path of the external sound file, "" when it has none (or
                             // it is refused)
  std::string ExternalName;  // the same as the pack names it, relative; "" when it has none
  int Rate = 0;              // frames per second of a moving image, 0 when not given
  std::string Article;       // command string of the item's article, "" when none
};

// The item named by the reference's "id" key, or nothing when the key is missing or the pack
// has no such item or no valid header for it (a header whose paths would leave the content
// folder is not valid).
std::optional<MediaItem> FindMediaItem(const std::string& reference);

class MediaPack;
// The same from a pack read once, for many lookups; a file refused comes back "" without a
// report, for a check that names it in its own words.
std::optional<MediaItem> FindMediaItem(const MediaPack& pack, const std::string& reference);

}  // namespace content
