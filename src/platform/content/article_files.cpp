/*
 * Reads a content folder's article files, loose ones and bundles, into one list of articles, and
 * later fetches single articles again from the places noted then. The folder is read file by file
 * in the order of the names; each article is parsed, given its passages and compared with those
 * kept before it, and the earlier one wins. Faults are gathered as messages and cost only the
 * article or file concerned. The later reading takes just the noted stretches of the file, so it
 * depends on the file being the one that was listed.
 */
#include "article_files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "../base/case_fold.h"
#include "../base/regular_file.h"
#include "../settings/cd_path.h"
#include "../settings/trim_line.h"
#include "article_bundle.h"
#include "article_catalogue_format.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// The article files of the folder, sorted by name.
std::vector<ArticleFileInfo> ListArticleFiles(const std::string& folder) {
  std::vector<ArticleFileInfo> files;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list, and an error on the way ends the walk with
  // the files found so far. Neither is reported.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() != kArticleFileExtension && path.extension() != kBundleExtension) continue;
    std::error_code link;
    // An entry whose kind cannot be determined counts as a link, so that it has to pass the check
    // of where it leads before it is read.
    files.push_back({path.string(), std::nullopt, it->is_symlink(link) || link});
  }
  // Names of one folder sort as their paths do.
  std::sort(files.begin(), files.end(),
            [](const ArticleFileInfo& a, const ArticleFileInfo& b) { return a.Path < b.Path; });
  return files;
}

// Places by a 64-bit hash of their keys, in one table: no allocation for each key.
class HashIndex {
 public:
  // Each place added with the hash `hash`.
  template <class Visit>
  void ForEach(std::uint64_t hash, const Visit& visit) const {
    // Before the first Add there are no slots, and the mask below would wrap round.
    if (Slots.empty()) return;
    const std::size_t mask = Slots.size() - 1;
    // An empty slot ends the search. That is enough because nothing is ever removed, so no gap can
    // open between a hash's first slot and its entries. The table is never full, which guarantees
    // such a slot.
    for (std::size_t at = hash & mask; Slots[at].Place != 0; at = (at + 1) & mask)
      if (Slots[at].Hash == hash) visit(Slots[at].Place - 1);
  }

  void Add(std::uint64_t hash, std::size_t place) {
    // Tested before the new entry goes in, which also makes the first table, of 1024 slots. That
    // one takes 716 entries; the 717th doubles it (7170 against 7168).
    if ((Used + 1) * 10 > Slots.size() * 7) Grow();
    Put(hash, place + 1);
    ++Used;
  }

 private:
  struct Slot {
    std::uint64_t Hash = 0;
    std::size_t Place = 0;  // + 1; 0: the slot is empty
  };

  // Expects `place` already raised by 1, as Add passes it and as the slots hold it.
  void Put(std::uint64_t hash, std::size_t place) {
    const std::size_t mask = Slots.size() - 1;
    std::size_t at = hash & mask;
    while (Slots[at].Place != 0) at = (at + 1) & mask;
    Slots[at] = {hash, place};
  }

  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(Slots.size() * 2, 1024));
    // After the swap `old` has the filled slots and Slots the larger empty table. The entries must
    // be put in anew because the mask has changed; Used stays as it is, since Put does not count.
    old.swap(Slots);
    for (const Slot& slot : old)
      if (slot.Place != 0) Put(slot.Hash, slot.Place);
  }

  std::vector<Slot> Slots;
  std::size_t Used = 0;
};

// The articles kept so far, by the hashes of their names (folded), numbers and database places
// (the tag folded), for finding one that a new article would repeat; keys that share a hash are
// told apart by the articles themselves.
class Kept {
 public:
  explicit Kept(ArticleFiles& files) : Files(files) {}

  // The earliest kept article that `article` repeats, none when it repeats none.
  const ReadArticle* Clash(const Article& article) const {
    // The number of articles stands for "none yet". The three searches share it and only lower it,
    // so the result is the earliest article that repeats any of the keys, not the first one met.
    // Testing the index first also spares comparisons that could not change the result.
    std::size_t first = Files.Articles.size();
    const auto earliest = [&](const HashIndex& index, std::uint64_t hash, const auto& repeats) {
      index.ForEach(hash, [&](std::size_t at) {
        if (at < first && repeats(Files.Articles[at].Parsed)) first = at;
      });
    };
    earliest(ByName, catalogue::NameHash(article.Name),
             [&](const Article& kept) { return base::EqualNoCase(kept.Name, article.Name); });
    earliest(ByNumber, catalogue::NumberHash(article.Number),
             [&](const Article& kept) { return kept.Number == article.Number; });
    // Seqnum 0 means no database place, so any number of articles may have it, even under one tag.
    if (article.SeqNum != 0)
      earliest(ByPlace, catalogue::PlaceHash(article.Tag, article.SeqNum),
               [&](const Article& kept) {
                 return kept.SeqNum == article.SeqNum && base::EqualNoCase(kept.Tag, article.Tag);
               });
    // The pointer goes into the vector of articles and is good only until the next Keep, which may
    // move them.
    return first < Files.Articles.size() ? &Files.Articles[first] : nullptr;
  }

  // Does not look for repeats itself; Clash has to be asked first. The article is moved into the
  // list last, because `parsed` refers to it while the keys are hashed, and `at` is the index it
  // then gets.
  void Keep(ReadArticle article) {
    const std::size_t at = Files.Articles.size();
    const Article& parsed = article.Parsed;
    ByName.Add(catalogue::NameHash(parsed.Name), at);
    ByNumber.Add(catalogue::NumberHash(parsed.Number), at);
    if (parsed.SeqNum != 0) ByPlace.Add(catalogue::PlaceHash(parsed.Tag, parsed.SeqNum), at);
    Files.Articles.push_back(std::move(article));
  }

 private:
  ArticleFiles& Files;
  HashIndex ByName, ByNumber, ByPlace;
};

// An article's file and line as faults name it: "danube.art", "gcide-1.arts:120".
std::string PlaceOf(const ArticleFiles& files, const ReadArticle& article) {
  const std::string name = fs::path(files.Files[article.File].Path).filename().string();
  return article.MarkerLine > 0 ? name + ":" + std::to_string(article.MarkerLine) : name;
}

// Reads the listed files one at a time and adds their articles and faults to the shared
// ArticleFiles. A fault never stops the run: a file or article that cannot be used is reported and
// passed over.
class FolderReader {
 public:
  FolderReader(ArticleFiles& files, bool body) : Files(files), Body(body), Articles(files) {}

  void File(std::size_t index) {
    ArticleFileInfo& info = Files.Files[index];
    // Set before anything can fail, since Complain begins every message with it.
    Name = fs::path(info.Path).filename().string();
    // Only links need this check, and it comes before the file is stamped or opened. A link that
    // is refused keeps an empty stamp.
    if (info.Link && ConfinedPath(info.Path, "LoadArticles").empty())
      return Complain(" leads out of the content folder and was not read");
    // Taken before the bytes are read. If the file changes in between, the stamp is the older one
    // and a later comparison shows the difference.
    info.Stamp = base::StampOf(info.Path);
    base::RegularFile opened = base::RegularFile::Open(info.Path);
    const std::optional<std::string> text = opened.ReadAll();
    if (!text) return Complain(" cannot be read: it " + opened.Problem());
    if (fs::path(info.Path).extension() == kBundleExtension) return Bundle(index, *text);
    ReadArticle article{{}, index, {0, text->size(), 1}, 0, {}};
    std::string error;
    ArticleTextPlace place;
    place.Body = Body;
    if (!ParseArticle(*text, article.Parsed, error, place)) return Complain(Spaced(error));
    Keep(std::move(article));
  }

 private:
  void Complain(const std::string& message) { Files.Errors.push_back(Name + ":" + message); }

  // "12: what" stays so; "what" gets its blank: "FILE:12: what", "FILE: what".
  static std::string Spaced(const std::string& error) {
    return (!error.empty() && error.front() >= '0' && error.front() <= '9' ? "" : " ") + error;
  }

  void Bundle(std::size_t index, const std::string& text) {
    std::vector<std::string> faults;
    const std::vector<BundlePart> parts = SplitBundle(text, faults);
    for (const std::string& fault : faults) Complain(fault);
    // All passages are gathered before any article is parsed, so an article may name one that
    // stands after it in the bundle.
    std::map<long, TextSpan> passages;
    for (const BundlePart& part : parts) {
      if (part.Passage) passages[part.Number] = {part.Offset, part.Length, part.FirstLine};
    }
    // Each passage is split into paragraphs at most once for the bundle, then copied into every
    // article that names it.
    std::map<long, std::vector<std::string>> paragraphs;  // of the passages used, when made
    std::vector<long> numbers;
    for (const BundlePart& part : parts) {
      if (part.Passage) continue;
      ReadArticle article{
          {}, index, {part.Offset, part.Length, part.FirstLine}, part.MarkerLine, {}};
      ArticleTextPlace place{part.FirstLine, part.MarkerLine, Body, &numbers};
      std::string error;
      if (!ParseArticle(std::string_view(text).substr(part.Offset, part.Length), article.Parsed,
                        error, place)) {
        Complain(Spaced(error));
        continue;
      }
      std::vector<std::string> body;
      // One missing passage drops the whole article, with a single complaint, rather than keeping
      // it with part of its body. The bundle's other articles are still read.
      bool whole = true;
      for (const long number : numbers) {
        const auto found = passages.find(number);
        if (found == passages.end()) {
          Complain(std::to_string(part.MarkerLine) + ": names the passage " +
                   std::to_string(number) + ", which the bundle does not hold");
          whole = false;
          break;
        }
        // The spans are noted even when no bodies are wanted, because the catalogue stores them
        // and ReadArticleText later builds the body from them.
        article.Passages.push_back(found->second);
        if (!Body) continue;
        auto [made, added] = paragraphs.try_emplace(number);
        if (added)
          made->second = ParseParagraphs(
              std::string_view(text).substr(found->second.Offset, found->second.Length));
        body.insert(body.end(), made->second.begin(), made->second.end());
      }
      if (!whole) continue;
      PutPassagesFirst(article.Parsed, std::move(body));
      Keep(std::move(article));
    }
  }

  // Both loose and bundled articles end here. The source is filled in first, so that
  // ArticleKeyLine can find the article again.
  void Keep(ReadArticle article) {
    article.Parsed.SourceFile = Files.Files[article.File].Path;
    article.Parsed.SourceOffset = article.Text.Offset;
    // The newcomer is dropped and named in the message, so the order of the file names decides
    // which of two equal articles stays. A bundled one is reported as "b.arts:120: repeats ...", a
    // loose one as "b.art: repeats ...".
    if (const ReadArticle* clash = Articles.Clash(article.Parsed)) {
      const std::string line =
          article.MarkerLine > 0 ? std::to_string(article.MarkerLine) + ":" : std::string();
      Files.Errors.push_back(Name + ":" + line + " repeats the name, number or tag and seqnum of " +
                             PlaceOf(Files, *clash));
      return;
    }
    Articles.Keep(std::move(article));
  }

  ArticleFiles& Files;
  // When false, articles are read without their bodies, and passages are noted but not split into
  // paragraphs.
  bool Body;
  Kept Articles;
  std::string Name;  // of the file being read
};

// The bytes of a stretch of an open file; false when they cannot all be read.
bool ReadSpan(int descriptor, const TextSpan& span, std::string& text) {
  text.resize(span.Length);
  // pread may return fewer bytes than asked for, so the loop goes on from where it stopped. An
  // interrupted call is repeated; a result of 0 means that the file ends inside the span. On
  // failure `text` has its full length but is only partly filled.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = pread(descriptor, text.data() + done, text.size() - done,
                            static_cast<off_t>(span.Offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ArticleFiles ReadArticleFiles(const std::string& folder, bool body) {
  ArticleFiles files;
  files.Files = ListArticleFiles(folder);
  FolderReader reader(files, body);
  for (std::size_t i = 0; i < files.Files.size(); ++i) reader.File(i);
  return files;
}

// Does for one article what FolderReader does for a folder, but from known places: it reads the
// article's span and its passages, not the whole file, and does not look for repeats. On failure
// `article` may be partly filled.
bool ReadArticleText(const std::string& file, const TextSpan& text, int markerLine,
                     const std::vector<TextSpan>& passages, bool bundled, Article& article,
                     std::string& error) {
  base::RegularFile opened = base::RegularFile::Open(file);
  if (!opened) {
    error = "cannot be read: it " + opened.Problem();
    return false;
  }
  std::string bytes;
  if (!ReadSpan(opened.Descriptor(), text, bytes)) {
    error = "is shorter than its catalogue says";
    return false;
  }
  std::vector<long> numbers;
  // The first line and marker line make the parser's faults count from the file's start, not the
  // span's. `numbers` is passed for a bundled article but not used afterwards, since `passages`
  // already says where each passage lies.
  ArticleTextPlace place{text.FirstLine, markerLine, true, bundled ? &numbers : nullptr};
  if (!ParseArticle(bytes, article, error, place)) return false;
  std::vector<std::string> body;
  for (const TextSpan& passage : passages) {
    if (!ReadSpan(opened.Descriptor(), passage, bytes)) {
      error = "is shorter than its catalogue says";
      return false;
    }
    std::vector<std::string> paragraphs = ParseParagraphs(bytes);
    body.insert(body.end(), std::make_move_iterator(paragraphs.begin()),
                std::make_move_iterator(paragraphs.end()));
  }
  PutPassagesFirst(article, std::move(body));
  article.SourceFile = file;
  article.SourceOffset = text.Offset;
  return true;
}

// Finds the line of the file, counted from 1, on which the article's head gives `key`. It returns
// 0 when the key is not there, the file cannot be read, or the file has become shorter than the
// article's offset.
int ArticleKeyLine(const Article& article, std::string_view key) {
  std::string problem;
  const std::optional<std::string> text = base::ReadRegularFile(article.SourceFile, problem);
  if (!text || article.SourceOffset > text->size()) return 0;
  const std::string_view all(*text);
  int line =
      1 + static_cast<int>(std::count(
              all.begin(), all.begin() + static_cast<std::ptrdiff_t>(article.SourceOffset), '\n'));
  for (std::size_t start = article.SourceOffset; start < all.size(); ++line) {
    // Without a further line break find gives npos, and the minimum turns that into the end of the
    // text, so a last line without one is still examined.
    const std::size_t end = std::min(all.find('\n', start), all.size());
    const std::string_view trimmed = settings::TrimLine(all.substr(start, end - start));
    // The head ends at the media list, the text or the next marker of a bundle. Going further
    // could take a line of the body, or of another article, for the key.
    if (trimmed == "[media]" || trimmed == "[text]" || IsBundleMarker(trimmed)) break;
    const std::size_t colon = trimmed.find(':');
    // For the key "title" a line "Title: Danube" matches, as case and the blanks around the name
    // do not count, while "# title: Danube" is a remark and is passed over.
    if (!trimmed.starts_with('#') && colon != std::string_view::npos &&
        base::EqualNoCase(settings::TrimLine(trimmed.substr(0, colon)), key))
      return line;
    start = end + 1;
  }
  return 0;
}

}  // namespace content
