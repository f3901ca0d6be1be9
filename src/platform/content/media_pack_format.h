// The layout of a media pack (media/media.pak in the content folder): a file header, the media
// headers of the items one after another, and a directory of item ids with the byte offset of
// each item's header. Every number is little-endian. The content tool writes packs; the
// media-support library reads them. docs/content.md describes the layout for authors.
#pragma once

#include <cstdint>

namespace mediapack {

// File header at offset 0.
inline constexpr char kFileMagic[4] = {'M', 'X', 'P', 'K'};
inline constexpr std::uint32_t kVersion = 1;
// magic, version, number of directory entries, offset of the directory
inline constexpr std::uint32_t kFileHeaderSize = 16;

// A directory entry: the header's offset (u32), the id's length (u8), the id's bytes.
inline constexpr std::uint32_t kDirectoryEntryFixedSize = 5;
inline constexpr std::uint32_t kMaxIdLength = 64;

// A media header: magic, its whole size in bytes (u32, magic included), then fields, each a
// tag (u8), a length (u16) and that many bytes of text.
inline constexpr char kHeaderMagic[4] = {'M', 'X', 'M', 'H'};
inline constexpr std::uint32_t kHeaderFixedSize = 8;
inline constexpr std::uint32_t kFieldFixedSize = 3;
// A header larger than this is not believed: no item needs more.
inline constexpr std::uint32_t kMaxHeaderSize = 64 * 1024;

enum class Field : std::uint8_t {
  Type = 1,       // media type code, 1 to 4 letters (required)
  Id = 2,         // the item's id
  Caption = 3,    // caption text
  Credit = 4,     // credit text
  External = 5,   // external sound file: name only, no folder, no extension
  Directory = 6,  // folder of the external files, relative to the content folder
  File = 7,       // a file of the item, relative to the content folder; may repeat
  Article = 8,    // command string of the article the item belongs to
  Rate = 9,       // frames per second of a moving image, decimal text
};

}  // namespace mediapack
