/*
 * Writes and reads the search index as one block of bytes: a header, the stamps, then tables of
 * article numbers, title ranks, word starts and posting starts, followed by the vocabulary and the
 * postings. Lay computes the place of each section for both SearchIndexWriter and SearchIndexView,
 * so the two agree on the layout. The writer is given all totals at the start, takes the words one
 * by one through AddWord and hands the image over in Finish. The view copies no tables: Of checks
 * the header and sizes once, and the accessors check the offsets that they load.
 */
#include "search_index_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace content {
namespace {

constexpr char kMagic[8] = {'M', 'X', 'S', 'R', 'C', 'H', 'I', 'X'};
constexpr std::size_t kHeaderBytes = 48;
constexpr std::size_t kStampHeadBytes = 48;  // before the path's bytes

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
constexpr std::uint64_t Padded(std::uint64_t bytes) { return (bytes + 7) & ~std::uint64_t{7}; }

std::uint64_t Load(const std::uint8_t* at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes; i-- > 0;) value = value << 8 | at[i];
  return value;
}

void Store(std::uint8_t* at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Seven bits to a byte, lowest first, with the top bit set on every byte but the last: 300 becomes
// AC 02 (hex).
void Varint(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) out.push_back(static_cast<std::uint8_t>(value | 0x80));
  out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t StampBytes(const SearchIndexStamp& stamp) {
  return Padded(kStampHeadBytes + stamp.Path.size());
}

// The places of the sections after the stamps, for N articles and W words.
struct Sections {
  std::uint64_t Numbers, Ranks, WordStarts, PostingStarts, Vocabulary, Postings, End;
};

// Both start tables have one entry more than there are words, so that a word's end is the next
// entry's start. With 56 stamp bytes, 3 articles and 2 words, Numbers is at 104, Ranks at 128,
// WordStarts at 144, PostingStarts at 160 and Vocabulary at 184. A change here changes the file
// format for writer and reader alike.
Sections Lay(std::uint64_t stampBytes, std::uint64_t articles, std::uint64_t words,
             std::uint64_t vocabularyBytes, std::uint64_t postingBytes) {
  Sections s{};
  s.Numbers = kHeaderBytes + stampBytes;
  s.Ranks = s.Numbers + 8 * articles;
  s.WordStarts = s.Ranks + Padded(4 * articles);
  s.PostingStarts = s.WordStarts + Padded(4 * (words + 1));
  s.Vocabulary = s.PostingStarts + 8 * (words + 1);
  s.Postings = s.Vocabulary + Padded(vocabularyBytes);
  s.End = s.Postings + Padded(postingBytes);
  return s;
}

}  // namespace

// The lowest bit of the first number tells whether a score follows; a score of 1 is left out.
// After article 5, article 9 with score 1 is the single byte 8, and with score 3 it is the bytes 9
// and 3. Articles have to come in rising order, because the gap is stored as an unsigned number.
void PostingWriter::Add(std::uint32_t article, std::uint32_t score) {
  const std::uint64_t gap = article - Last;
  Varint(Encoded, gap << 1 | (score != 1 ? 1 : 0));
  if (score != 1) Varint(Encoded, score);
  Last = article;
}

SearchIndexWriter::SearchIndexWriter(const std::vector<std::int64_t>& numbers,
                                     const std::vector<std::uint32_t>& titleRanks,
                                     const std::vector<SearchIndexStamp>& stamps,
                                     std::uint32_t words, std::uint64_t vocabularyBytes,
                                     std::uint64_t postingBytes)
    : Words(words), VocabularyBytes(vocabularyBytes), PostingBytes(postingBytes) {
  // The article count and the word starts are stored in four bytes, which sets these limits.
  if (numbers.size() != titleRanks.size() || numbers.size() > 0xFFFFFFFFu ||
      vocabularyBytes > 0xFFFFFFFFu)
    throw std::length_error("the search index cannot hold so many articles or words");
  std::uint64_t stampBytes = 0;
  for (const SearchIndexStamp& stamp : stamps) stampBytes += StampBytes(stamp);
  const Sections at = Lay(stampBytes, numbers.size(), words, vocabularyBytes, postingBytes);
  // The zeros also serve as the padding between sections, which is not written again.
  Image.assign(at.End, 0);
  std::uint8_t* image = Image.data();
  std::memcpy(image, kMagic, sizeof kMagic);
  Store(image + 8, kSearchIndexVersion, 4);
  Store(image + 12, numbers.size(), 4);
  Store(image + 16, words, 4);
  Store(image + 20, stamps.size(), 4);
  Store(image + 24, stampBytes, 8);
  Store(image + 32, vocabularyBytes, 8);
  Store(image + 40, postingBytes, 8);
  std::uint8_t* stamp = image + kHeaderBytes;
  for (const SearchIndexStamp& s : stamps) {
    // A path without a stamp is written with flag 0 and zeroed values, so Stamps can tell it from
    // one whose values happen to be zero.
    const base::FileStamp value = s.Stamp.value_or(base::FileStamp{});
    Store(stamp, s.Path.size(), 4);
    Store(stamp + 4, s.Stamp ? 1 : 0, 4);
    Store(stamp + 8, static_cast<std::uint64_t>(value.Device), 8);
    Store(stamp + 16, static_cast<std::uint64_t>(value.Inode), 8);
    Store(stamp + 24, static_cast<std::uint64_t>(value.Size), 8);
    Store(stamp + 32, static_cast<std::uint64_t>(value.Modified), 8);
    Store(stamp + 40, static_cast<std::uint64_t>(value.Changed), 8);
    std::memcpy(stamp + kStampHeadBytes, s.Path.data(), s.Path.size());
    stamp += StampBytes(s);
  }
  for (std::size_t a = 0; a < numbers.size(); ++a) {
    Store(image + at.Numbers + 8 * a, static_cast<std::uint64_t>(numbers[a]), 8);
    Store(image + at.Ranks + 4 * a, titleRanks[a], 4);
  }
  WordStarts = at.WordStarts;
  PostingStarts = at.PostingStarts;
  Vocabulary = at.Vocabulary;
  Postings = at.Postings;
}

// Words must be added in rising byte order, because WordsBeginningWith searches them by halving;
// the order is not checked here. The limits are tested before anything is written, so a throw
// leaves the image as it was.
void SearchIndexWriter::AddWord(std::string_view word, const std::vector<std::uint8_t>& postings) {
  if (Added == Words || VocabularyAt + word.size() > VocabularyBytes ||
      PostingsAt + postings.size() > PostingBytes)
    throw std::length_error("more words in the search index than were laid out");
  std::uint8_t* image = Image.data();
  Store(image + WordStarts + 4 * Added, VocabularyAt, 4);
  Store(image + PostingStarts + 8 * Added, PostingsAt, 8);
  std::memcpy(image + Vocabulary + VocabularyAt, word.data(), word.size());
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (!postings.empty())
    std::memcpy(image + Postings + PostingsAt, postings.data(), postings.size());
  VocabularyAt += word.size();
  PostingsAt += postings.size();
  ++Added;
}

// Every announced word and byte must have been added, since the sections were laid out for exactly
// those totals. The image is moved out, so the writer is finished after this call.
std::vector<std::uint8_t> SearchIndexWriter::Finish() {
  if (Added != Words || VocabularyAt != VocabularyBytes || PostingsAt != PostingBytes)
    throw std::length_error("fewer words in the search index than were laid out");
  // The closing entry of each table: the end of the last word and of its postings.
  Store(Image.data() + WordStarts + 4 * Words, VocabularyAt, 4);
  Store(Image.data() + PostingStarts + 8 * Words, PostingsAt, 8);
  return std::move(Image);
}

std::optional<SearchIndexView> SearchIndexView::Of(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 ||
      Load(bytes.data() + 8, 4) != kSearchIndexVersion)
    return std::nullopt;
  const std::uint8_t* header = bytes.data();
  SearchIndexView view;
  view.Bytes = bytes;
  view.ArticleCount = static_cast<std::uint32_t>(Load(header + 12, 4));
  view.WordCount = static_cast<std::uint32_t>(Load(header + 16, 4));
  view.StampCount = static_cast<std::uint32_t>(Load(header + 20, 4));
  const std::uint64_t stampBytes = Load(header + 24, 8);
  view.VocabularyBytes = Load(header + 32, 8);
  view.PostingBytesInAll = Load(header + 40, 8);
  // Each size is at most the whole, so that their sum cannot overflow.
  const std::uint64_t whole = bytes.size();
  // The stamps must fill a multiple of 8 bytes, as the writer pads them, and have room for at
  // least the fixed part of each stamp counted.
  if (stampBytes > whole || view.VocabularyBytes > whole || view.PostingBytesInAll > whole ||
      stampBytes % 8 != 0 || std::uint64_t{view.StampCount} * kStampHeadBytes > stampBytes)
    return std::nullopt;
  const Sections at = Lay(stampBytes, view.ArticleCount, view.WordCount, view.VocabularyBytes,
                          view.PostingBytesInAll);
  // Demanding the exact size refuses a file that is cut short or has bytes added, and places every
  // table wholly inside `bytes`. The accessors rely on this and check only their index.
  if (at.End != whole) return std::nullopt;
  view.StampsAt = kHeaderBytes;
  view.NumbersAt = at.Numbers;
  view.RanksAt = at.Ranks;
  view.WordStartsAt = at.WordStarts;
  view.PostingStartsAt = at.PostingStarts;
  view.VocabularyAt = at.Vocabulary;
  view.PostingsAt = at.Postings;
  return view;
}

std::int64_t SearchIndexView::Number(std::uint32_t article) const {
  if (article >= ArticleCount) return 0;
  return static_cast<std::int64_t>(Load(Bytes.data() + NumbersAt + 8 * std::size_t{article}, 8));
}

std::uint32_t SearchIndexView::TitleRank(std::uint32_t article) const {
  if (article >= ArticleCount) return 0;
  return static_cast<std::uint32_t>(Load(Bytes.data() + RanksAt + 4 * std::size_t{article}, 4));
}

// Reading the entry after `word` is fine even for the last word, thanks to the closing entry.
// Starts that run backwards or past the vocabulary give an empty word.
std::string_view SearchIndexView::Word(std::uint32_t word) const {
  if (word >= WordCount) return {};
  const std::uint8_t* starts = Bytes.data() + WordStartsAt + 4 * std::size_t{word};
  const std::uint64_t begin = Load(starts, 4), end = Load(starts + 4, 4);
  if (begin > end || end > VocabularyBytes) return {};
  return {reinterpret_cast<const char*>(Bytes.data() + VocabularyAt + begin), end - begin};
}

// Takes `word` up to and including WordCount, whose entry is the closing one. Clamping to the size
// of the postings keeps a damaged start from pointing past them.
std::uint64_t SearchIndexView::PostingStart(std::uint32_t word) const {
  return std::min(Load(Bytes.data() + PostingStartsAt + 8 * std::size_t{word}, 8),
                  PostingBytesInAll);
}

PostingReader SearchIndexView::Postings(std::uint32_t word) const {
  if (word >= WordCount) return {};
  const std::uint64_t begin = PostingStart(word), end = PostingStart(word + 1);
  if (begin >= end) return {};
  const std::uint8_t* postings = Bytes.data() + PostingsAt;
  return {postings + begin, postings + end, ArticleCount};
}

// Counts the words from `first` up to but not including `last`, with one subtraction, since their
// postings lie one after another.
std::uint64_t SearchIndexView::PostingBytes(std::uint32_t first, std::uint32_t last) const {
  if (first >= last || last > WordCount) return 0;
  const std::uint64_t begin = PostingStart(first), end = PostingStart(last);
  return end > begin ? end - begin : 0;
}

// Halving finds the first word not less than the prefix; from there the matches stand together and
// are counted one by one. For "art", "arts" and "bar", the prefix "art" gives {0, 2}. Without a
// match both numbers are equal, and an empty prefix takes in all the words.
std::pair<std::uint32_t, std::uint32_t> SearchIndexView::WordsBeginningWith(
    std::string_view prefix) const {
  std::uint32_t low = 0, high = WordCount;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (Word(middle) < prefix) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  std::uint32_t last = low;
  while (last < WordCount && Word(last).starts_with(prefix)) ++last;
  return {low, last};
}

// One stamp that does not fit its section empties the whole result, so a caller never gets a
// partial list.
std::vector<SearchIndexStamp> SearchIndexView::Stamps() const {
  std::vector<SearchIndexStamp> stamps;
  const std::uint8_t* at = Bytes.data() + StampsAt;
  const std::uint8_t* end = Bytes.data() + NumbersAt;
  for (std::uint32_t i = 0; i < StampCount; ++i) {
    if (end - at < static_cast<std::ptrdiff_t>(kStampHeadBytes)) return {};
    const std::uint64_t length = Load(at, 4);
    // The check above guarantees that the fixed part is there, so this subtraction cannot wrap.
    if (length > static_cast<std::uint64_t>(end - at) - kStampHeadBytes) return {};
    SearchIndexStamp stamp;
    stamp.Path.assign(reinterpret_cast<const char*>(at + kStampHeadBytes), length);
    if (Load(at + 4, 4) == 1) {
      stamp.Stamp = base::FileStamp{
          static_cast<dev_t>(Load(at + 8, 8)), static_cast<ino_t>(Load(at + 16, 8)),
          static_cast<std::int64_t>(Load(at + 24, 8)), static_cast<std::int64_t>(Load(at + 32, 8)),
          static_cast<std::int64_t>(Load(at + 40, 8))};
    }
    stamps.push_back(std::move(stamp));
    // The step includes the padding after the path; limiting it to what is left keeps `at` from
    // passing `end`.
    at += std::min<std::uint64_t>(Padded(kStampHeadBytes + length),
                                  static_cast<std::uint64_t>(end - at));
  }
  return stamps;
}

}  // namespace content
