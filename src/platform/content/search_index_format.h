// The search index as bytes, searched where they lie: the file that `mxcontent build` writes
// into a content folder (search.idx, mapped by the host), and the same layout built in memory
// when a folder has none. It holds the articles (each by its number, with its place in the
// order of the titles), the words of their titles and texts in byte order, and for each word
// the articles that hold it with their scores, and the stamps of what it was made from.
//
// Little-endian throughout; sections follow one another in this order, each padded to 8 bytes:
//   header      "MXSRCHIX", u32 version, u32 articles N, u32 words W, u32 stamps S,
//               u64 bytes of the stamps, u64 bytes of the vocabulary, u64 bytes of the postings
//   stamps      S times: u32 path length, u32 1 when the path had a stamp (else 0), i64 device,
//               inode, size, time of change, time of the inode's change (ns), the path's bytes
//   numbers     N times i64: the article's number
//   title ranks N times u32: the article's place when the articles are sorted by title
//   word starts W + 1 times u32: where each word begins in the vocabulary, and its end
//   postings at W + 1 times u64: where each word's postings begin, and their end
//   vocabulary  the words, folded, one after another, ascending by their bytes
//   postings    for each word, the articles holding it in ascending order, each as the LEB128
//               number (gap << 1 | score is not 1), the gap from the article before (from 0 for
//               the first), followed by the LEB128 score when it is not 1
// A reader takes what the bytes give but never reads outside them, nor gives an article
// outside the index: damaged bytes give wrong answers, not a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../base/file_stamp.h"

namespace content {

inline constexpr std::uint32_t kSearchIndexVersion = 1;

// A file or folder of the content folder, by its path inside it, and its stamp (none when it
// was missing) when the index was made from it.
struct SearchIndexStamp {
  std::string Path;
  std::optional<base::FileStamp> Stamp;
  bool operator==(const SearchIndexStamp&) const = default;
};

// One word's postings as they are written: articles in ascending order.
class PostingWriter {
 public:
  void Add(std::uint32_t article, std::uint32_t score);
  const std::vector<std::uint8_t>& Bytes() const { return Encoded; }

 private:
  std::vector<std::uint8_t> Encoded;
  std::uint32_t Last = 0;
};

// One word's postings as they are read: each article below the index's number of articles, with
// its score; the list ends early where the bytes are damaged.
class PostingReader {
 public:
  PostingReader() = default;
  PostingReader(const std::uint8_t* begin, const std::uint8_t* end, std::uint32_t articles)
      : At(begin), End(end), Articles(articles) {}

  bool Next(std::uint32_t& article, std::uint32_t& score) {
    std::uint64_t head = 0;
    if (!Varint(head)) return false;
    std::uint64_t value = 1;
    if ((head & 1) != 0 && !Varint(value)) return false;
    const std::uint64_t next = Last + (head >> 1);
    if (next >= Articles || value > 0xFFFFFFFFu) return Stop();
    Last = next;
    article = static_cast<std::uint32_t>(next);
    score = static_cast<std::uint32_t>(value);
    return true;
  }

 private:
  bool Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; At != End && shift < 64; shift += 7) {
      const std::uint8_t byte = *At++;
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return Stop();
  }
  bool Stop() {
    At = End;
    return false;
  }

  const std::uint8_t* At = nullptr;
  const std::uint8_t* End = nullptr;
  std::uint32_t Articles = 0;
  std::uint64_t Last = 0;
};

// Lays out an index whose sizes are known, then takes its words in ascending order.
class SearchIndexWriter {
 public:
  // `numbers` and `titleRanks` by the articles' places in the index; `words` and the two byte
  // counts as the words added will have them.
  SearchIndexWriter(const std::vector<std::int64_t>& numbers,
                    const std::vector<std::uint32_t>& titleRanks,
                    const std::vector<SearchIndexStamp>& stamps, std::uint32_t words,
                    std::uint64_t vocabularyBytes, std::uint64_t postingBytes);

  // The next word and its postings; throws std::length_error past the sizes given.
  void AddWord(std::string_view word, const std::vector<std::uint8_t>& postings);
  // The bytes, once every word is added (std::length_error before).
  std::vector<std::uint8_t> Finish();

 private:
  std::vector<std::uint8_t> Image;
  std::uint32_t Words = 0, Added = 0;
  std::size_t WordStarts = 0, PostingStarts = 0, Vocabulary = 0, Postings = 0;
  std::uint64_t VocabularyBytes = 0, PostingBytes = 0, VocabularyAt = 0, PostingsAt = 0;
};

// The index that bytes hold, read in place: the bytes must outlive it.
class SearchIndexView {
 public:
  // None when the bytes are no search index of this version, or their sizes do not add up.
  static std::optional<SearchIndexView> Of(std::span<const std::uint8_t> bytes);

  std::uint32_t Articles() const { return ArticleCount; }
  std::uint32_t Words() const { return WordCount; }
  std::int64_t Number(std::uint32_t article) const;
  std::uint32_t TitleRank(std::uint32_t article) const;
  // The word (empty where the bytes are damaged) and its postings.
  std::string_view Word(std::uint32_t word) const;
  PostingReader Postings(std::uint32_t word) const;
  // The words [first, last) that begin with `prefix`, and the bytes their postings take.
  std::pair<std::uint32_t, std::uint32_t> WordsBeginningWith(std::string_view prefix) const;
  std::uint64_t PostingBytes(std::uint32_t first, std::uint32_t last) const;
  std::vector<SearchIndexStamp> Stamps() const;

 private:
  SearchIndexView() = default;
  std::uint64_t PostingStart(std::uint32_t word) const;

  std::span<const std::uint8_t> Bytes;
  std::uint32_t ArticleCount = 0, WordCount = 0, StampCount = 0;
  std::size_t StampsAt = 0, NumbersAt = 0, RanksAt = 0, WordStartsAt = 0, PostingStartsAt = 0;
  std::size_t VocabularyAt = 0, PostingsAt = 0;
  std::uint64_t VocabularyBytes = 0, PostingBytesInAll = 0;
};

}  // namespace content
