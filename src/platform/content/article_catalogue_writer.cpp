// The writer of the article catalogue: the build's, and the reader's own for a folder that no
// valid catalogue describes (made in memory from what it read).
#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "../base/case_fold.h"
#include "../settings/cmd_line.h"
#include "article_catalogue.h"
#include "article_catalogue_format.h"

namespace content {
namespace {

using namespace catalogue;

// The strings of the catalogue, the few that repeat (tags, databases, file names) kept once.
class Strings {
 public:
  // Appends without looking for an earlier copy, and returns the offset and length that the
  // catalogue's records hold.
  std::pair<std::uint32_t, std::uint32_t> Add(std::string_view text) {
    // The sum is checked before anything is appended. Offset and length can neither of them exceed
    // it, so both casts below keep their value.
    if (Pool.size() + text.size() > 0xFFFFFFFFull)
      throw std::length_error("the article catalogue's texts pass 4 GB");
    const auto at = static_cast<std::uint32_t>(Pool.size());
    Pool += text;
    return {at, static_cast<std::uint32_t>(text.size())};
  }
  // Finds only texts that came through here before, not those that Add put in directly. Three
  // articles with one tag store its bytes once and share the reference.
  std::pair<std::uint32_t, std::uint32_t> Shared(std::string_view text) {
    const auto [at, added] = Known.try_emplace(std::string(text));
    if (added) at->second = Add(text);
    return at->second;
  }
  const std::string& Bytes() const { return Pool; }

 private:
  std::string Pool;
  std::unordered_map<std::string, std::pair<std::uint32_t, std::uint32_t>> Known;
};

void PutText(char* at, std::pair<std::uint32_t, std::uint32_t> text) {
  PutU32(at, text.first);
  PutU32(at + 4, text.second);
}

// A stamp; a file's is kept without its time of change, which a new hard link to it changes.
void PutStamp(char* at, const std::optional<base::FileStamp>& stamp, bool changed = true) {
  // A missing stamp writes only the size, -1. The other four fields keep the zeros with which
  // WriteArticleCatalogue fills its buffer.
  if (!stamp) {
    PutU64(at + 16, static_cast<std::uint64_t>(-1));
    return;
  }
  PutU64(at, static_cast<std::uint64_t>(stamp->Device));
  PutU64(at + 8, static_cast<std::uint64_t>(stamp->Inode));
  PutU64(at + 16, static_cast<std::uint64_t>(stamp->Size));
  PutU64(at + 24, static_cast<std::uint64_t>(stamp->Modified));
  PutU64(at + 32, changed ? static_cast<std::uint64_t>(stamp->Changed) : 0);
}

// The slots of a table of `keys` keys: at most 70% of them taken, so that a lookup reads a few
// slots, all near each other.
std::size_t SlotsFor(std::size_t keys) {
  // Doubling from 16 keeps the count a power of two, which the masks of the lookups need. 11 keys
  // stay at 16 slots (112 against 110), 12 keys go to 32 (112 against 120). Some slots thus remain
  // empty, without which the search for a free one in PutKey would not end.
  std::size_t slots = 16;
  while (slots * 7 < keys * 10) slots *= 2;
  return slots;
}

// Whether a reference may give the key id a value ("id=..."): a cheap look before it is parsed.
bool MayHoldId(std::string_view reference) {
  // The bit 0x20 makes the test ignore the case of ASCII letters. A match in the middle of a word,
  // as in "grid=3", passes too; that costs only a parse, since ZCmdLine then decides.
  for (std::size_t i = 0; i + 2 < reference.size(); ++i) {
    if ((reference[i] | 0x20) == 'i' && (reference[i + 1] | 0x20) == 'd' && reference[i + 2] == '=')
      return true;
  }
  return false;
}

// A key table: each key in the first free slot from its hash's.
void PutKey(char* table, std::size_t slots, int articleBits, std::uint64_t hash,
            std::size_t article) {
  // Equal keys are not looked for: each call takes a slot of its own, and the earlier call's lies
  // nearer the hash's slot. With 5 articles the index part has 3 bits, so article 4 is stored as 5
  // in the low bits, with the hash's low bits from bit 3 upwards.
  const std::size_t mask = slots - 1;
  for (std::size_t slot = (hash >> 32) & mask;; slot = (slot + 1) & mask) {
    char* s = table + slot * kKeySlotSize;
    if (U32(s) != 0) continue;
    PutU32(s, KeyHashBits(hash, articleBits) | static_cast<std::uint32_t>(article + 1));
    return;
  }
}

}  // namespace

std::string WriteArticleCatalogue(const ArticleFiles& files,
                                  const std::optional<base::FileStamp>& folder) {
  const std::vector<ReadArticle>& articles = files.Articles;
  // Indexes are stored + 1 in 32 bits. The lower limit for articles also keeps the count of group
  // members within 32 bits, as an article is a member of two groups at most.
  if (articles.size() >= 0x7FFFFFFFu || files.Files.size() >= 0xFFFFFFFFu)
    throw std::length_error("too many articles for an article catalogue");
  Strings strings;

  // The media items that the lists name, each with the first article and entry that lists it.
  struct Listed {
    std::string Id;
    std::size_t Article, Entry;
  };
  std::vector<Listed> media;
  {
    // Articles and their entries are walked in order and only the first sight of an id is
    // recorded, so a repeated item belongs to the lowest article index, and there to the earliest
    // entry.
    std::unordered_map<std::string, bool> seen;
    for (std::size_t a = 0; a < articles.size(); ++a) {
      const std::vector<MediaListEntry>& list = articles[a].Parsed.Media;
      for (std::size_t e = 0; e < list.size(); ++e) {
        if (!MayHoldId(list[e].Reference)) continue;
        std::string id;
        if (ZCmdLine(list[e].Reference).GetValue("id", id) && !id.empty() &&
            seen.try_emplace(id, true).second)
          media.push_back({std::move(id), a, e});
      }
    }
  }
  // A passage that several articles use is counted once for each of them, because the table gives
  // every article an unbroken run of its own.
  std::size_t passages = 0;
  for (const ReadArticle& article : articles) passages += article.Passages.size();
  if (passages >= 0xFFFFFFFFu)
    throw std::length_error("too many passages for an article catalogue");

  std::vector<std::string> folded;
  folded.reserve(articles.size());
  for (const ReadArticle& article : articles)
    folded.push_back(base::FoldCase(article.Parsed.Title));
  // Holds article indexes, while the position in it is the place in the list. The two must not be
  // mixed up below: the groups and the lowest number speak of places, the key and media tables of
  // indexes.
  std::vector<std::uint32_t> order(articles.size());
  for (std::size_t a = 0; a < order.size(); ++a) order[a] = static_cast<std::uint32_t>(a);
  // Titles that fold alike are told apart by number. The reader of the folder refuses repeated
  // numbers, so the order comes out the same on every run.
  std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    const int by = folded[x].compare(folded[y]);
    return by != 0 ? by < 0 : articles[x].Parsed.Number < articles[y].Parsed.Number;
  });

  // The groups by database and category, and the place of the lowest-numbered article.
  std::map<std::string_view, std::map<std::string_view, std::vector<std::uint32_t>>> grouped;
  // A place of the list, not an article's index; it goes through `order` to reach the article.
  std::size_t lowest = 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Article& article = articles[order[place]].Parsed;
    if (article.Number < articles[order[lowest]].Parsed.Number) lowest = place;
    std::string_view database, category;
    SplitTag(article.Tag, database, category);
    auto& categories = grouped[database];
    // The empty category collects every article of the database and sorts before all others, which
    // puts the database's own group first. An article tagged "[A:b]" lands both here and under
    // "b". Places are visited upwards, so each group's members are already in the list's order.
    categories[{}].push_back(static_cast<std::uint32_t>(place));
    if (!category.empty()) categories[category].push_back(static_cast<std::uint32_t>(place));
  }
  // An article with a category counts twice among the members, so their number can pass that of
  // the articles.
  std::size_t groups = 0, members = 0;
  for (const auto& [database, categories] : grouped) {
    groups += categories.size();
    for (const auto& [category, places] : categories) members += places.size();
  }

  const std::size_t keySlots = SlotsFor(articles.size());
  const int articleBits = KeyArticleBits(articles.size());
  // Without media the table vanishes altogether, whereas the key tables have at least 16 slots
  // even for an empty folder.
  const std::size_t mediaSlots = media.empty() ? 0 : SlotsFor(media.size());

  // The texts first, so that the strings' size is known for the layout; the folded titles in the
  // list's order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> foldedTexts(articles.size());
  // Added to the strings by place but noted by article index. They must go in before any other
  // text, so that they lie in one unbroken run.
  for (const std::uint32_t a : order) foldedTexts[a] = strings.Add(folded[a]);
  struct Texts {
    std::pair<std::uint32_t, std::uint32_t> Name, Tag, Title;
  };
  std::vector<Texts> texts;
  texts.reserve(articles.size());
  for (std::size_t a = 0; a < articles.size(); ++a) {
    const Article& article = articles[a].Parsed;
    Texts t;
    // A title that folding leaves unchanged points at the folded title's bytes, and a name equal
    // to the title points at the title's. Neither takes up room of its own.
    t.Title = folded[a] == article.Title ? foldedTexts[a] : strings.Add(article.Title);
    t.Name = article.Name == article.Title ? t.Title : strings.Add(article.Name);
    t.Tag = strings.Shared(article.Tag);
    texts.push_back(t);
  }
  // Two references for each group: the database at 2 * group, the category at 2 * group + 1. The
  // loop that writes the groups walks the same map in the same order and relies on this.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> groupTexts;
  for (const auto& [database, categories] : grouped) {
    for (const auto& [category, places] : categories) {
      groupTexts.push_back(strings.Shared(database));
      groupTexts.push_back(strings.Shared(category));
    }
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> fileNames, ids, errors;
  for (const ArticleFileInfo& file : files.Files)
    fileNames.push_back(strings.Shared(std::filesystem::path(file.Path).filename().string()));
  for (const Listed& item : media) ids.push_back(strings.Add(item.Id));
  for (const std::string& error : files.Errors) errors.push_back(strings.Add(error));

  // Every text must be in the strings by now. The layout takes their final size, and one added
  // later would have no room in the buffer.
  const Layout layout(articles.size(), files.Files.size(), files.Errors.size(), passages, keySlots,
                      mediaSlots, groups, members, strings.Bytes().size());
  // The zeros matter: they are the empty slots of the hash tables, the padding between tables and
  // the fields that a missing stamp leaves out.
  std::string out(layout.End, '\0');
  char* b = out.data();
  std::memcpy(b, kMagic, 4);
  PutU32(b + 4, kVersion);
  PutU32(b + kArticleCount, static_cast<std::uint32_t>(articles.size()));
  PutU32(b + kFileCount, static_cast<std::uint32_t>(files.Files.size()));
  PutU32(b + kErrorCount, static_cast<std::uint32_t>(files.Errors.size()));
  PutU32(b + kPassageCount, static_cast<std::uint32_t>(passages));
  PutU32(b + kKeySlots, static_cast<std::uint32_t>(keySlots));
  PutU32(b + kMediaSlots, static_cast<std::uint32_t>(mediaSlots));
  // Cut to 15 bytes at most, so that the 16-byte field always ends in a zero.
  const std::string folding = base::CaseFoldingVersion().substr(0, kFoldingSize - 1);
  std::memcpy(b + kFolding, folding.data(), folding.size());
  PutStamp(b + kFolderStamp, folder);
  PutU64(b + kStringsSize, strings.Bytes().size());
  PutU32(b + kGroupCount, static_cast<std::uint32_t>(groups));
  PutU32(b + kMemberCount, static_cast<std::uint32_t>(members));
  // Stored + 1 because 0 means that there are no articles; `lowest` alone is 0 in that case too.
  PutU32(b + kLowestPlace, articles.empty() ? 0 : static_cast<std::uint32_t>(lowest + 1));

  for (std::size_t f = 0; f < files.Files.size(); ++f) {
    char* r = b + layout.Files + f * kFileSize;
    PutText(r + kFileName, fileNames[f]);
    PutStamp(r + kFileStamp, files.Files[f].Stamp, false);
  }
  // Runs on across all articles. Its value before an article's passages are written is that
  // article's first passage, so the record's fields must be put before the loop over the passages.
  std::size_t passage = 0;
  for (std::size_t a = 0; a < articles.size(); ++a) {
    const ReadArticle& article = articles[a];
    char* r = b + layout.Articles + a * kArticleSize;
    // The cast to unsigned keeps the bits of a negative number, which is read back as signed.
    PutU64(r + kNumber, static_cast<std::uint64_t>(article.Parsed.Number));
    PutU64(r + kSeqNum, static_cast<std::uint64_t>(article.Parsed.SeqNum));
    PutText(r + kName, texts[a].Name);
    PutText(r + kTag, texts[a].Tag);
    PutText(r + kTitle, texts[a].Title);
    PutText(r + kFoldedTitle, foldedTexts[a]);
    PutU64(r + kTextOffset, article.Text.Offset);
    PutU32(r + kTextLength, static_cast<std::uint32_t>(article.Text.Length));
    PutU32(r + kFile, static_cast<std::uint32_t>(article.File));
    PutU32(r + kFirstLine, static_cast<std::uint32_t>(article.Text.FirstLine));
    PutU32(r + kMarkerLine, static_cast<std::uint32_t>(article.MarkerLine));
    PutU32(r + kFirstPassage, static_cast<std::uint32_t>(passage));
    PutU32(r + kPassages, static_cast<std::uint32_t>(article.Passages.size()));
    for (const TextSpan& span : article.Passages) {
      char* p = b + layout.Passages + passage++ * kPassageSize;
      PutU64(p, span.Offset);
      PutU32(p + 8, static_cast<std::uint32_t>(span.Length));
      PutU32(p + 12, static_cast<std::uint32_t>(span.FirstLine));
    }
    PutKey(b + layout.ByName, keySlots, articleBits, NameHash(article.Parsed.Name), a);
    PutKey(b + layout.ByNumber, keySlots, articleBits, NumberHash(article.Parsed.Number), a);
    // An article whose seqnum is 0 has no place in a database and stays out of this table; the
    // other two tables hold every article.
    if (article.Parsed.SeqNum != 0)
      PutKey(b + layout.ByPlace, keySlots, articleBits,
             PlaceHash(article.Parsed.Tag, article.Parsed.SeqNum), a);
  }

  for (std::size_t place = 0; place < order.size(); ++place) {
    // Both tables are indexed by place. The second repeats the reference from the article's
    // record, so that a walk over the folded titles needs neither the order nor the records.
    PutU32(b + layout.Order + place * kOrderSize, order[place]);
    PutText(b + layout.Folded + place * kFoldedSize, foldedTexts[order[place]]);
  }
  std::size_t group = 0, member = 0;
  for (const auto& [database, categories] : grouped) {
    for (const auto& [category, places] : categories) {
      char* g = b + layout.Groups + group * kGroupSize;
      PutText(g + kGroupDatabase, groupTexts[2 * group]);
      PutText(g + kGroupCategory, groupTexts[2 * group + 1]);
      PutU32(g + kGroupFirst, static_cast<std::uint32_t>(member));
      PutU32(g + kGroupMembers, static_cast<std::uint32_t>(places.size()));
      // Copies the places as they lie in memory, which fits because they are 32-bit values of
      // kMemberSize bytes each.
      std::memcpy(b + layout.Members + member * kMemberSize, places.data(),
                  places.size() * kMemberSize);
      member += places.size();
      ++group;
    }
  }

  // Wraps round when there are no media slots, but then there are no media either and the loop
  // never uses it.
  const std::size_t mask = mediaSlots - 1;
  for (std::size_t m = 0; m < media.size(); ++m) {
    const std::uint64_t hash = MediaHash(media[m].Id);
    for (std::size_t slot = (hash >> 32) & mask;; slot = (slot + 1) & mask) {
      char* s = b + layout.Media + slot * kMediaSlotSize;
      // The article's field tells whether a slot is taken, as it is never 0 in a filled one. The
      // hash's low bits in the first field may well be 0.
      if (U32(s + 4) != 0) continue;
      PutU32(s, static_cast<std::uint32_t>(hash));
      PutU32(s + 4, static_cast<std::uint32_t>(media[m].Article + 1));
      PutU32(s + 8, static_cast<std::uint32_t>(media[m].Entry));
      PutText(s + 12, ids[m]);
      break;
    }
  }
  for (std::size_t e = 0; e < errors.size(); ++e)
    PutText(b + layout.Errors + e * kErrorSize, errors[e]);
  std::memcpy(b + layout.Strings, strings.Bytes().data(), strings.Bytes().size());
  return out;
}

}  // namespace content
