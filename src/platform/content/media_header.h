// Reading one media header of a media pack (media_pack_format.h). The reader believes nothing
// in the file: every size and offset is checked against the file's real size before a byte is
// read, so a truncated or hostile pack gives "no valid header", never a read outside the file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct MediaHeader {
  std::string Type;  // 1 to 4 capital letters
  std::string Id;
  std::string Caption;
  bool HasCaption = false;
  std::string Credit;
  bool HasCredit = false;
  std::string External;            // external sound file: name only
  std::string Directory;           // folder of the external files, as written (content-relative)
  std::vector<std::string> Files;  // as written (content-relative)
  std::string Article;             // command string of the item's article
  std::string Rate;                // frames per second, as written
};

// Reads the header at `offset` of `file`. False when the file cannot be read or the bytes at
// the offset are not a valid header: a wrong magic, a size or field that runs past the header
// or the file, a repeated field, a missing or malformed type code, a zero byte inside a text,
// a file or folder that would leave the content folder, an external name with a folder or an
// extension.
bool ReadMediaHeader(const std::string& file, long offset, MediaHeader& header);

// The offset of item `id`'s header from the directory of the media pack `packFile` (ids
// compare without regard to case), or -1 when the pack has no such item or no valid directory.
std::int32_t FindMediaOffset(const std::string& packFile, const std::string& id);

// Whether the media pack's file header and whole directory can be read: false for a pack that
// is missing, cut short or damaged.
bool IsReadableMediaPack(const std::string& packFile);

// A media pack read once into memory, for many lookups in it without opening the file again:
// IsReadable, FindOffset and ReadHeader answer as IsReadableMediaPack, FindMediaOffset and
// ReadMediaHeader do for the pack as it was read.
class MediaPack {
 public:
  explicit MediaPack(const std::string& packFile);

  const std::string& File() const { return Path; }
  bool IsReadable() const { return Readable; }
  std::int32_t FindOffset(std::string_view id) const;
  bool ReadHeader(long offset, MediaHeader& header) const;

 private:
  std::string Path;
  std::string Bytes;
  std::map<std::string, std::int32_t> Offsets;  // of the first entry of each id, in lower case
  bool Readable = false;
};

// The content folder's media pack (media/media.pak, as ResolveContentPath finds it), read once
// and kept while its file's stamp holds; another content folder's pack is read anew.
std::shared_ptr<const MediaPack> ContentMediaPack();

}  // namespace content
