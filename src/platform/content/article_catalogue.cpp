/*
 * Reads a catalogue of articles straight from its bytes, without building objects for all of it.
 * Map maps a file and hands it to Open, which checks the header and works out where each table
 * begins; later calls find a record from those offsets. Lookups by name, number, place or media id
 * hash the key, probe a table and confirm the match against what is stored. Text gives views into
 * the bytes, which Owner keeps alive. Places read from records are checked on use, and a bad one
 * gives an empty result or a fallback.
 */
#include "article_catalogue.h"

#include <sys/mman.h>

#include "../base/case_fold.h"
#include "../base/regular_file.h"
#include "../settings/cd_path.h"
#include "article_catalogue_format.h"

namespace content {
namespace catalogue {

namespace {
// The finalizer of MurmurHash3, which spreads the input bits over the whole result. Find takes its
// starting slot from the upper 32 bits, so unmixed numbers below 2^32 would all start at slot 0.
// Stored tables depend on these hashes: a lookup with a changed function searches the wrong slots.
std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDull;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53ull;
  return value ^ (value >> 33);
}
}  // namespace

std::uint64_t NameHash(std::string_view name) { return base::HashNoCase(name); }
std::uint64_t NumberHash(long number) { return Mixed(static_cast<std::uint64_t>(number)); }
// The tag is hashed without regard to case, in step with the comparison in FindPlace.
std::uint64_t PlaceHash(std::string_view tag, long seqNum) {
  return base::HashNoCase(tag) ^ Mixed(static_cast<std::uint64_t>(seqNum) + 0x9E3779B97F4A7C15ull);
}
std::uint64_t MediaHash(std::string_view id) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a: ids compare exactly
  // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which would
  // change the hash.
  for (const char c : id) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return Mixed(hash);
}

}  // namespace catalogue

namespace {

using namespace catalogue;

// A mapping of a file, unmapped with the last reference.
struct Mapping {
  // MAP_FAILED, not null, marks that nothing is mapped, as it is what mmap returns on failure.
  void* Address = MAP_FAILED;
  std::size_t Size = 0;
  ~Mapping() {
    if (Address != MAP_FAILED) munmap(Address, Size);
  }
};

bool Fail(std::string* why, const char* message) {
  if (why) *why = message;
  return false;
}

// 8 & 7 is 0, while 12 & 11 is 8. Zero would pass the bit test, so it is excluded by itself.
bool IsPowerOfTwo(std::uint64_t n) { return n != 0 && (n & (n - 1)) == 0; }

}  // namespace

// "[ART:Maps]" gives "ART" and "Maps", "[ART]" gives "ART" and no category, and a tag without
// brackets is the database as a whole. Both results are views into `tag` and last no longer than
// its characters.
void SplitTag(std::string_view tag, std::string_view& database, std::string_view& category) {
  database = tag;
  category = {};
  if (tag.size() < 2 || tag.front() != '[' || tag.back() != ']') return;
  const std::string_view inside = tag.substr(1, tag.size() - 2);
  const std::size_t colon = inside.find(':');
  database = inside.substr(0, colon);
  if (colon != std::string_view::npos) category = inside.substr(colon + 1);
}

std::optional<ArticleCatalogue> ArticleCatalogue::Open(std::shared_ptr<const void> owner,
                                                       std::string_view bytes, std::string* why) {
  // The size is tested first, so that no header field is read past the end of the bytes.
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    Fail(why, "is no article catalogue");
    return std::nullopt;
  }
  const char* h = bytes.data();
  if (U32(h + 4) != kVersion) {
    Fail(why, "is of another version");
    return std::nullopt;
  }
  const std::string folding = base::CaseFoldingVersion();
  const std::string_view written(h + kFolding, kFoldingSize);
  // The stored version ends at its first zero byte, or fills the field if it has none. It must
  // match because the name and place tables are searched by case-folded hashes.
  if (written.substr(0, written.find('\0')) != folding) {
    Fail(why, "was made under another version of Unicode's case folding");
    return std::nullopt;
  }
  ArticleCatalogue c;
  c.Articles = U32(h + kArticleCount);
  c.Files = U32(h + kFileCount);
  c.ErrorCount = U32(h + kErrorCount);
  c.PassageCount = U32(h + kPassageCount);
  c.KeySlots = U32(h + kKeySlots);
  c.MediaSlots = U32(h + kMediaSlots);
  c.Groups = U32(h + kGroupCount);
  c.MemberCount = U32(h + kMemberCount);
  c.Lowest = U32(h + kLowestPlace);
  const std::uint64_t strings = U64(h + kStringsSize);
  // The lookups wrap around with the slot count less 1 as a mask, which works only for a power of
  // two; a catalogue may have no media slots at all. Lowest is a place plus one, so it may equal
  // Articles.
  if (!IsPowerOfTwo(c.KeySlots) || c.KeySlots < c.Articles ||
      (c.MediaSlots != 0 && !IsPowerOfTwo(c.MediaSlots)) || strings > bytes.size() ||
      c.Lowest > c.Articles) {
    Fail(why, "is damaged: its counts do not hold together");
    return std::nullopt;
  }
  const Layout layout(c.Articles, c.Files, c.ErrorCount, c.PassageCount, c.KeySlots, c.MediaSlots,
                      c.Groups, c.MemberCount, strings);
  // Later reads check a place against its table's count alone, so the tables those counts describe
  // must fill the bytes exactly.
  if (layout.End != bytes.size()) {
    Fail(why, "is damaged: its size is not what its counts make");
    return std::nullopt;
  }
  // Bytes is only a view; holding Owner is what keeps the memory behind it in place.
  c.Owner = std::move(owner);
  c.Bytes = bytes;
  c.FilesAt = layout.Files;
  c.ArticlesAt = layout.Articles;
  c.OrderAt = layout.Order;
  c.FoldedAt = layout.Folded;
  c.GroupsAt = layout.Groups;
  c.MembersAt = layout.Members;
  c.ByNameAt = layout.ByName;
  c.ByNumberAt = layout.ByNumber;
  c.ByPlaceAt = layout.ByPlace;
  c.PassagesAt = layout.Passages;
  c.MediaAt = layout.Media;
  c.ErrorsAt = layout.Errors;
  c.StringsAt = layout.Strings;
  c.StringsSize = strings;
  return c;
}

std::optional<ArticleCatalogue> ArticleCatalogue::Map(const std::string& path, std::string* why) {
  if (!ConfinementProblem(path).empty()) {
    Fail(why, "leads out of the content folder");
    return std::nullopt;
  }
  base::RegularFile file = base::RegularFile::Open(path);
  if (!file) {
    if (why) *why = file.Problem();
    return std::nullopt;
  }
  auto mapping = std::make_shared<Mapping>();
  mapping->Size = file.Size();
  // mmap refuses a length of 0, so an empty file is left unmapped and is reported below like a
  // failed mapping. A mapping stays valid after its descriptor is closed.
  if (mapping->Size > 0)
    mapping->Address = mmap(nullptr, mapping->Size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
  if (mapping->Address == MAP_FAILED) {
    Fail(why, "cannot be mapped");
    return std::nullopt;
  }
  const std::string_view bytes(static_cast<const char*>(mapping->Address), mapping->Size);
  return Open(std::move(mapping), bytes, why);
}

// Checks nothing: callers must first hold `at` against the table's count.
const char* ArticleCatalogue::Record(std::size_t table, std::size_t size, std::size_t at) const {
  return Bytes.data() + table + at * size;
}

std::string_view ArticleCatalogue::Text(const char* ref) const {
  const std::uint64_t offset = U32(ref), length = U32(ref + 4);
  // The offset is tested first, so the subtraction cannot wrap. With 100 bytes of strings, offset
  // 90 and length 20, 20 exceeds 10 and the text is empty.
  if (offset > StringsSize || length > StringsSize - offset) return {};
  return Bytes.substr(StringsAt + offset, length);
}

std::optional<base::FileStamp> ArticleCatalogue::StampAt(const char* at) const {
  const auto size = static_cast<std::int64_t>(U64(at + 16));
  // A negative size marks a stamp that was not there to record.
  if (size < 0) return std::nullopt;
  return base::FileStamp{static_cast<dev_t>(U64(at)), static_cast<ino_t>(U64(at + 8)), size,
                         static_cast<std::int64_t>(U64(at + 24)),
                         static_cast<std::int64_t>(U64(at + 32))};
}

ArticleEntry ArticleCatalogue::Entry(std::size_t at) const {
  if (at >= Articles) return {};
  const char* r = Record(ArticlesAt, kArticleSize, at);
  ArticleEntry entry;
  entry.Name = Text(r + kName);
  entry.Number = static_cast<long>(U64(r + kNumber));
  entry.Tag = Text(r + kTag);
  entry.SeqNum = static_cast<long>(U64(r + kSeqNum));
  entry.Title = Text(r + kTitle);
  entry.FoldedTitle = Text(r + kFoldedTitle);
  SplitTag(entry.Tag, entry.Database, entry.Category);
  return entry;
}

std::size_t ArticleCatalogue::Listed(std::size_t place) const {
  if (place >= Articles) return 0;
  const std::size_t at = U32(Record(OrderAt, kOrderSize, place));
  // A damaged entry falls back to article 0. In an empty catalogue Entry turns that 0 into an
  // empty entry.
  return at < Articles ? at : 0;
}

// The folded titles are stored in list order, so the row is `place` itself, not the article that
// Listed gives for it.
std::string_view ArticleCatalogue::FoldedListed(std::size_t place) const {
  if (place >= Articles) return {};
  return Text(Record(FoldedAt, kFoldedSize, place));
}

std::optional<std::size_t> ArticleCatalogue::LowestNumbered() const {
  // Stored plus one, so that 0 can mean none: a stored 1 is article 0.
  if (Lowest == 0) return std::nullopt;
  return Lowest - 1;
}

ArticleCatalogue::Group ArticleCatalogue::GroupAt(std::size_t group) const {
  if (group >= Groups) return {};
  const char* r = Record(GroupsAt, kGroupSize, group);
  const std::size_t first = U32(r + kGroupFirst), count = U32(r + kGroupMembers);
  if (first > MemberCount || count > MemberCount - first) return {};
  return {Text(r + kGroupDatabase), Text(r + kGroupCategory), first, count};
}

std::vector<std::uint32_t> ArticleCatalogue::Members(const Group& group) const {
  std::vector<std::uint32_t> places;
  // Checked again here, since a Group is a plain value that need not come from GroupAt.
  if (group.Count == 0 || group.First > MemberCount || group.Count > MemberCount - group.First)
    return places;
  places.resize(group.Count);
  // Copies Count * kMemberSize bytes into Count elements, so kMemberSize must stay the size of a
  // uint32_t.
  std::memcpy(places.data(), Record(MembersAt, kMemberSize, group.First),
              group.Count * kMemberSize);
  // A damaged catalogue's place outside the list is left out.
  std::erase_if(places, [this](std::uint32_t place) { return place >= Articles; });
  return places;
}

CataloguedText ArticleCatalogue::TextOf(std::size_t at) const {
  CataloguedText text;
  if (at >= Articles) return text;
  const char* r = Record(ArticlesAt, kArticleSize, at);
  text.File = U32(r + kFile);
  text.Text = {U64(r + kTextOffset), U32(r + kTextLength), static_cast<int>(U32(r + kFirstLine))};
  text.MarkerLine = static_cast<int>(U32(r + kMarkerLine));
  const std::size_t first = U32(r + kFirstPassage), count = U32(r + kPassages);
  if (first > PassageCount || count > PassageCount - first) {
    // Files is one past the last file, so FileName gives an empty name for it and SameFile gives
    // false.
    text.File = Files;  // no file: the record is damaged
    return text;
  }
  for (std::size_t p = first; p < first + count; ++p) {
    const char* passage = Record(PassagesAt, kPassageSize, p);
    text.Passages.push_back({U64(passage), U32(passage + 8), static_cast<int>(U32(passage + 12))});
  }
  return text;
}

// Open addressing with linear probing. A slot packs an article's place plus one into its low bits
// and part of the hash into the rest; the hash part is compared first, so most other articles are
// passed over without reading their records, and `matches` then decides. With 8 slots and a start
// at 6, the order is 6, 7, 0, 1 and on. Counting the probes ends the search even when no slot is
// free.
template <class Matches>
std::optional<std::size_t> ArticleCatalogue::Find(std::size_t table, std::uint64_t hash,
                                                  const Matches& matches) const {
  const std::size_t mask = KeySlots - 1;
  const int bits = KeyArticleBits(Articles);
  const std::uint32_t articleMask = KeyArticleMask(bits), wanted = KeyHashBits(hash, bits);
  for (std::size_t probe = 0, slot = (hash >> 32) & mask; probe < KeySlots;
       ++probe, slot = (slot + 1) & mask) {
    const std::uint32_t s = U32(Record(table, kKeySlotSize, slot));
    const std::size_t article = s & articleMask;
    // An unused slot ends the run in which the key would have been placed.
    if (s == 0) return std::nullopt;
    if ((s & ~articleMask) == wanted && article != 0 && article <= Articles &&
        matches(Entry(article - 1)))
      return article - 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> ArticleCatalogue::FindName(std::string_view name) const {
  if (Articles == 0) return std::nullopt;
  return Find(ByNameAt, NameHash(name),
              [&](const ArticleEntry& e) { return base::EqualNoCase(e.Name, name); });
}

std::optional<std::size_t> ArticleCatalogue::FindNumber(long number) const {
  if (Articles == 0) return std::nullopt;
  return Find(ByNumberAt, NumberHash(number),
              [&](const ArticleEntry& e) { return e.Number == number; });
}

std::optional<std::size_t> ArticleCatalogue::FindPlace(std::string_view tag, long seqNum) const {
  // SeqNum 0 means that an article has no database place, so it must not match the articles that
  // have none.
  if (Articles == 0 || seqNum == 0) return std::nullopt;
  return Find(ByPlaceAt, PlaceHash(tag, seqNum), [&](const ArticleEntry& e) {
    return e.SeqNum == seqNum && base::EqualNoCase(e.Tag, tag);
  });
}

std::optional<ArticleCatalogue::MediaPlace> ArticleCatalogue::FindMedia(std::string_view id) const {
  if (MediaSlots == 0) return std::nullopt;
  const std::uint64_t hash = MediaHash(id);
  const std::size_t mask = MediaSlots - 1;
  for (std::size_t probe = 0, slot = (hash >> 32) & mask; probe < MediaSlots;
       ++probe, slot = (slot + 1) & mask) {
    const char* s = Record(MediaAt, kMediaSlotSize, slot);
    const std::size_t article = U32(s + 4);
    if (article == 0) return std::nullopt;
    // The starting slot comes from the hash's upper half and this test from its lower half, so
    // articles that share a slot can still be told apart cheaply. The full id decides, because
    // hashes may collide.
    if (U32(s) == static_cast<std::uint32_t>(hash) && article <= Articles && Text(s + 12) == id)
      return MediaPlace{article - 1, U32(s + 8)};
  }
  return std::nullopt;
}

std::string_view ArticleCatalogue::FileName(std::size_t file) const {
  if (file >= Files) return {};
  // A zero byte is refused too, because it would cut the name short where it is passed on as a C
  // string.
  const std::string_view name = Text(Record(FilesAt, kFileSize, file) + kFileName);
  // A name of the folder itself: no folder, no way up.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return {};
  return name;
}

std::optional<base::FileStamp> ArticleCatalogue::FileStamp(std::size_t file) const {
  if (file >= Files) return std::nullopt;
  return StampAt(Record(FilesAt, kFileSize, file) + kFileStamp);
}

bool ArticleCatalogue::SameFile(std::size_t file, const std::optional<base::FileStamp>& now) const {
  std::optional<base::FileStamp> then = FileStamp(file);
  // A file missing both then and now counts as unchanged. The range test is needed because
  // FileStamp also gives nothing for a place outside the table.
  if (!then || !now) return !then && !now && file < Files;
  // Copying Changed takes it out of the comparison, so a difference in that field alone leaves the
  // file the same.
  then->Changed = now->Changed;
  return *then == *now;
}

std::optional<base::FileStamp> ArticleCatalogue::FolderStamp() const {
  return StampAt(Bytes.data() + kFolderStamp);
}

std::vector<std::string> ArticleCatalogue::Errors() const {
  std::vector<std::string> errors;
  // The texts are copied into strings, so the list may outlive the catalogue.
  for (std::size_t e = 0; e < ErrorCount; ++e)
    errors.emplace_back(Text(Record(ErrorsAt, kErrorSize, e)));
  return errors;
}

}  // namespace content
