// The layout of the article catalogue (articles.cat in the content folder), which `mxcontent
// build` writes and the reader maps: little-endian, every table at a place that its counts give,
// so that nothing is searched or unpacked before it is used. docs/content.md gives it as a table.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace content::catalogue {

inline constexpr char kMagic[4] = {'M', 'X', 'A', 'C'};
inline constexpr std::uint32_t kVersion = 3;

// The header.
inline constexpr std::size_t kArticleCount = 8;
inline constexpr std::size_t kFileCount = 12;
inline constexpr std::size_t kErrorCount = 16;
inline constexpr std::size_t kPassageCount = 20;
inline constexpr std::size_t kKeySlots = 24;    // of each of the three key tables: a power of two
inline constexpr std::size_t kMediaSlots = 28;  // of the media table: a power of two, or 0
inline constexpr std::size_t kFolding = 32;     // the case folding's version, 16 bytes
inline constexpr std::size_t kFoldingSize = 16;
inline constexpr std::size_t kFolderStamp = 48;  // the articles folder's stamp
inline constexpr std::size_t kStringsSize = 88;  // 8 bytes
inline constexpr std::size_t kGroupCount = 96;
inline constexpr std::size_t kMemberCount = 100;
inline constexpr std::size_t kLowestPlace = 104;  // the lowest-numbered article's place + 1, or 0
inline constexpr std::size_t kHeaderSize = 112;

// A stamp: device, inode, size (-1: there was no file), modified, changed; 8 bytes each.
inline constexpr std::size_t kStampSize = 40;
// A text: its offset in the strings and its length, 4 bytes each.
inline constexpr std::size_t kTextSize = 8;

// A file: its name in the articles folder, and its stamp.
inline constexpr std::size_t kFileName = 0;
inline constexpr std::size_t kFileStamp = 8;
inline constexpr std::size_t kFileSize = 48;

// An article; its database and category are its tag's (SplitTag).
inline constexpr std::size_t kNumber = 0;  // 8 bytes, signed
inline constexpr std::size_t kSeqNum = 8;  // 8 bytes, signed
inline constexpr std::size_t kName = 16;
inline constexpr std::size_t kTag = 24;
inline constexpr std::size_t kTitle = 32;
inline constexpr std::size_t kFoldedTitle = 40;
inline constexpr std::size_t kTextOffset = 48;  // 8 bytes: where its own text begins in its file
inline constexpr std::size_t kTextLength = 56;
inline constexpr std::size_t kFile = 60;
inline constexpr std::size_t kFirstLine = 64;
inline constexpr std::size_t kMarkerLine = 68;
inline constexpr std::size_t kFirstPassage = 72;  // in the passages table
inline constexpr std::size_t kPassages = 76;
inline constexpr std::size_t kArticleSize = 80;

// The list's order: an article's index, 4 bytes, for each place of the list.
inline constexpr std::size_t kOrderSize = 4;
// A slot of a key table (by name, by number, by database place), 4 bytes: the article's index + 1
// in its low bits (0: the slot is empty), as many as the number of articles needs
// (KeyArticleBits), and the hash's low bits above them, so that a lookup passes over most other
// keys without reading their articles. A key's first slot is its hash's high 32 bits masked to
// the table; the slots after it follow, round the table.
inline constexpr std::size_t kKeySlotSize = 4;
// A passage: offset (8 bytes), length, first line.
inline constexpr std::size_t kPassageSize = 16;
// A slot of the media table: the hash's low 32 bits, the article's index + 1, the media list
// entry's index, and the item's id as a text.
inline constexpr std::size_t kMediaSlotSize = 20;
// An error: a text.
inline constexpr std::size_t kErrorSize = kTextSize;
// The folded titles in the list's order: a text for each place. The titles lie in the strings in
// that order too, so that a filter reads them front to back.
inline constexpr std::size_t kFoldedSize = kTextSize;
// A group of articles, by database and then by category: its database, its category ("" for all
// the database's articles), and its members (the first and their count), which are places of the
// list's order, 4 bytes each, in that order. Every article is a member of its database's group
// (a database "" holds the articles without one) and, when it has a category, of its category's,
// which follows its database's; the databases and their categories are in the order of their
// bytes.
inline constexpr std::size_t kGroupDatabase = 0;
inline constexpr std::size_t kGroupCategory = 8;
inline constexpr std::size_t kGroupFirst = 16;
inline constexpr std::size_t kGroupMembers = 20;
inline constexpr std::size_t kGroupSize = 24;
inline constexpr std::size_t kMemberSize = 4;

inline constexpr std::size_t kAlign = 8;

inline std::uint32_t U32(const char* at) {
  std::uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}
inline std::uint64_t U64(const char* at) {
  std::uint64_t value;
  std::memcpy(&value, at, 8);
  return value;
}
inline void PutU32(char* at, std::uint32_t value) { std::memcpy(at, &value, 4); }
inline void PutU64(char* at, std::uint64_t value) { std::memcpy(at, &value, 8); }

// The bits of a key slot that hold the article's index + 1, for a catalogue of `articles`.
inline int KeyArticleBits(std::uint64_t articles) {
  int bits = 1;
  while (bits < 32 && (std::uint64_t{1} << bits) <= articles) ++bits;
  return bits;
}
inline std::uint32_t KeyArticleMask(int bits) {
  return bits >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << bits) - 1;
}
// The hash's bits that a slot keeps, in their place above the article's.
inline std::uint32_t KeyHashBits(std::uint64_t hash, int bits) {
  return bits >= 32 ? 0 : static_cast<std::uint32_t>(hash) << bits;
}

inline std::size_t Aligned(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

// Where each table begins, from the header's counts.
struct Layout {
  std::size_t Files, Articles, Order, Folded, Groups, Members, ByName, ByNumber, ByPlace, Passages,
      Media, Errors, Strings, End;

  Layout(std::uint64_t articles, std::uint64_t files, std::uint64_t errors, std::uint64_t passages,
         std::uint64_t keySlots, std::uint64_t mediaSlots, std::uint64_t groups,
         std::uint64_t members, std::uint64_t strings) {
    Files = kHeaderSize;
    Articles = Files + Aligned(files * kFileSize);
    Order = Articles + Aligned(articles * kArticleSize);
    Folded = Order + Aligned(articles * kOrderSize);
    Groups = Folded + Aligned(articles * kFoldedSize);
    Members = Groups + Aligned(groups * kGroupSize);
    ByName = Members + Aligned(members * kMemberSize);
    ByNumber = ByName + Aligned(keySlots * kKeySlotSize);
    ByPlace = ByNumber + Aligned(keySlots * kKeySlotSize);
    Passages = ByPlace + Aligned(keySlots * kKeySlotSize);
    Media = Passages + Aligned(passages * kPassageSize);
    Errors = Media + Aligned(mediaSlots * kMediaSlotSize);
    Strings = Errors + Aligned(errors * kErrorSize);
    End = Strings + Aligned(strings);
  }
};

// The hashes of the keys, the same for the writer and the reader.
std::uint64_t NameHash(std::string_view name);
std::uint64_t NumberHash(long number);
std::uint64_t PlaceHash(std::string_view tag, long seqNum);
std::uint64_t MediaHash(std::string_view id);

}  // namespace content::catalogue
