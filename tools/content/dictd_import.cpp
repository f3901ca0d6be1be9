#include "dictd_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictd_database.h"
#include "platform/base/case_fold.h"
#include "platform/content/article_bundle.h"
#include "source_text.h"
#include "source_work.h"

namespace {

// One article: every entry of one headword (compared without regard to case).
struct Headword {
  std::string Written;               // as the index writes it
  std::vector<std::size_t> Entries;  // in Entry order
  std::string Title;
  std::string Tag;
  int SeqNum = 0;
};

// One of the first lines of an entry that name a headword of the database: as written, and
// folded for comparison.
struct Spelling {
  std::string Written;
  std::string Folded;
};

// An entry's text as every article of a headword that the index gives it shows it: read once
// however many headwords share it (the inflections of a word share its entry).
struct Entry {
  std::string Headword;  // the first that lists it
  std::string_view Text;
  std::vector<Spelling> Spellings;      // its first lines, the headword and its other spellings
  std::vector<std::string> Paragraphs;  // its category marker and cross references taken out
  std::string Category;
  std::vector<std::string> References;  // what its cross references name
  std::vector<std::size_t> Related;     // the headwords among them, once
  std::size_t Uses = 0;                 // the headwords that list it
  std::optional<std::size_t> Shared;    // its shared text, once one article has written it
};

// What the library view calls the databases that the large works are made of; any other is
// called by its own short name.
struct LibraryName {
  const char* Database;
  const char* Name;
};
constexpr LibraryName kLibraryNames[] = {
    {"foldoc", "Computing"}, {"jargon", "Jargon"}, {"gcide", "Dictionary"}, {"wn", "WordNet"}};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::size_t Indent(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && IsBlank(line[n])) ++n;
  return n;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Runs of blanks and line ends made one blank.
std::string Collapsed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const bool blank = IsBlank(c) || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A category marker that opens an entry's body, "<programming, tool>": its first category.
std::string CategoryOf(std::string& paragraph) {
  if (paragraph.empty() || paragraph.front() != '<') return {};
  const std::size_t close = paragraph.find('>');
  if (close == std::string::npos || close > 80) return {};
  std::string first(
      Trim(std::string_view(paragraph).substr(1, std::min(paragraph.find(','), close) - 1)));
  const bool word = !first.empty() && std::isalpha(static_cast<unsigned char>(first.front())) &&
                    std::all_of(first.begin(), first.end(), [](unsigned char c) {
                      return std::isalnum(c) || c == ' ' || c == '-';
                    });
  if (!word) return {};
  paragraph.erase(0, close + 1);
  paragraph = std::string(Trim(paragraph));
  std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) {
    return c == ' ' ? '-' : static_cast<char>(std::tolower(c));
  });
  return first;
}

// Takes the cross references out of a paragraph: "{like this}" becomes "like this", and what
// it names is noted.
std::string WithoutReferences(std::string_view paragraph, std::vector<std::string>& references) {
  std::string out;
  for (std::size_t i = 0; i < paragraph.size();) {
    const std::size_t open = paragraph.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : paragraph.find('}', open);
    if (close == std::string_view::npos) {
      out += paragraph.substr(i);
      break;
    }
    out += paragraph.substr(i, open - i);
    const std::string_view inside = paragraph.substr(open + 1, close - open - 1);
    out += inside;
    references.push_back(Collapsed(inside));
    i = close + 1;
  }
  return Collapsed(out);
}

// The entry's spelling of the headword `folded` gives the title as written.
void FindTitle(const Entry& entry, const std::string& folded, std::string& title) {
  for (const Spelling& spelling : entry.Spellings) {
    if (spelling.Folded == folded) {
      title = spelling.Written;
      return;
    }
  }
}

// The entry's first lines that are headwords of the database name the headword and its other
// spellings. The body follows them: its paragraphs are its blocks between blank lines, and a
// block ends too where a line goes back to the indentation that the block began with (or less)
// after lines indented deeper (the next sense of a word, after the hanging lines of the last).
template <typename IsHeadword>
void ReadEntry(Entry& entry, const IsHeadword& isHeadword) {
  const std::vector<std::string_view> lines = Lines(entry.Text);
  std::size_t body = 0;
  for (; body < lines.size() && !lines[body].empty() && Indent(lines[body]) == 0; ++body) {
    std::string written(Trim(lines[body]));
    std::string folded = base::FoldCase(written);
    if (!isHeadword(folded)) break;
    entry.Spellings.push_back({std::move(written), std::move(folded)});
  }
  std::vector<std::string> paragraphs;
  std::string paragraph;
  std::size_t first = 0, last = 0;
  auto end = [&] {
    if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
    paragraph.clear();
  };
  for (std::size_t i = body; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    if (line.empty()) {
      end();
      continue;
    }
    const std::size_t indent = Indent(lines[i]);
    if (!paragraph.empty() && indent <= first && last > first) end();
    if (paragraph.empty()) first = indent;
    last = indent;
    if (!paragraph.empty()) paragraph += '\n';
    paragraph += line;
  }
  end();
  if (!paragraphs.empty()) entry.Category = CategoryOf(paragraphs.front());
  for (std::string& text : paragraphs) text = WithoutReferences(text, entry.References);
  std::erase(paragraphs, std::string());
  entry.Paragraphs = std::move(paragraphs);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The print header: the print dialog's first line, the database's name, its copyright, and its
// own description with the licence.
std::string PrintHeader(const DictdDatabase& database, const std::string& name) {
  const std::string info = database.About("info");
  // The copyright line: the first that names a copyright, else one that says the text is in the
  // public domain, else one that names a licence.
  std::string copyright;
  for (const char* word : {"copyright", "public domain", "licen"}) {
    for (std::string_view line : Lines(info)) {
      if (copyright.empty() && base::FoldCase(line).find(word) != std::string::npos)
        copyright = Collapsed(line);
    }
  }
  if (copyright.empty()) copyright = "See the licence below.";
  std::string licence = info;
  std::erase_if(licence, [](char c) { return c == '{' || c == '}'; });
  return "From the Desk of\n" + name + "\n" + copyright + "\n\n" + licence;
}

}  // namespace

std::size_t ImportDictd(const std::string& path, const std::string& source) {
  const DictdDatabase database(path);
  const std::string code = Upper(database.Name());
  std::string name = Collapsed(database.About("short"));
  if (name.empty()) name = database.Name();

  std::vector<Headword> words;
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> byFolded;
  std::unordered_map<const char*, std::size_t> entryAt;  // by where its text lies
  byFolded.reserve(database.Entries().size());
  entryAt.reserve(database.Entries().size());
  for (const DictdEntry& entry : database.Entries()) {
    const std::string folded = base::FoldCase(entry.Headword);
    const auto [at, added] = byFolded.emplace(folded, words.size());
    if (added) words.push_back({entry.Headword, {}, {}, {}, 0});
    Headword& word = words[at->second];
    const auto [text, newText] = entryAt.emplace(entry.Text.data(), entries.size());
    if (newText)
      entries.push_back({entry.Headword, entry.Text, {}, {}, {}, {}, {}, 0, std::nullopt});
    if (std::find(word.Entries.begin(), word.Entries.end(), text->second) == word.Entries.end()) {
      word.Entries.push_back(text->second);
      ++entries[text->second].Uses;
    }
  }
  const auto isHeadword = [&](const std::string& folded) { return byFolded.count(folded) > 0; };
  for (Entry& entry : entries) {
    ReadEntry(entry, isHeadword);
    for (const std::string& reference : entry.References) {
      const auto found = byFolded.find(base::FoldCase(reference));
      if (found != byFolded.end()) entry.Related.push_back(found->second);
    }
    // A bundle would read such a paragraph as the start of the next article: refused before
    // anything is written.
    for (const std::string& paragraph : entry.Paragraphs) {
      if (content::IsBundleMarker(paragraph)) {
        throw std::runtime_error(path + ": the entry of '" + entry.Headword +
                                 "' has a paragraph '" + paragraph +
                                 "', which a bundle of articles would read as the start of "
                                 "an article");
      }
    }
  }

  SourceWork work(source, database.Name());
  const std::string header = "headers/" + database.Name() + ".hdr";
  work.WriteFile(header, PrintHeader(database, name));
  std::set<std::string> tags;
  for (auto& [folded, at] : byFolded) {
    Headword& word = words[at];
    for (const std::size_t entry : word.Entries) {
      FindTitle(entries[entry], folded, word.Title);
      if (!word.Title.empty()) break;
    }
    if (word.Title.empty()) word.Title = word.Written;
  }
  for (Headword& word : words) {
    const std::string category =
        word.Entries.empty() ? std::string() : entries[word.Entries.front()].Category;
    word.Tag = "[" + code + (category.empty() ? "" : ":" + category) + "]";
    word.SeqNum = work.NextSeqNum(word.Tag);
    tags.insert(word.Tag);
  }
  const std::string qualifier = database.Name();
  for (const Headword& word : words) {
    ArticleDraft article;
    article.Name = work.FreeName(word.Title, qualifier);
    article.Number = work.NextNumber();
    article.Tag = word.Tag;
    article.SeqNum = word.SeqNum;
    article.Title = word.Title;
    article.Copyright = header;
    std::set<std::size_t> related;
    for (const std::size_t e : word.Entries) {
      for (const std::size_t at : entries[e].Related) {
        if (&words[at] == &word || !related.insert(at).second) continue;
        const Headword& other = words[at];
        article.Media.push_back({"ART", other.Title, ArticleReference(other.Tag, other.SeqNum)});
      }
    }
    // The entries that other headwords list too are shared texts; the text's own paragraphs
    // follow the last of them.
    std::size_t shared = 0;
    for (std::size_t i = 0; i < word.Entries.size(); ++i)
      if (entries[word.Entries[i]].Uses > 1) shared = i + 1;
    for (std::size_t i = 0; i < word.Entries.size(); ++i) {
      Entry& entry = entries[word.Entries[i]];
      if (i < shared) {
        if (!entry.Shared) entry.Shared = work.ShareText(entry.Paragraphs);
        article.Shared.push_back(*entry.Shared);
      } else {
        article.Paragraphs.insert(article.Paragraphs.end(), entry.Paragraphs.begin(),
                                  entry.Paragraphs.end());
      }
    }
    const bool empty = std::all_of(word.Entries.begin(), word.Entries.end(),
                                   [&](std::size_t e) { return entries[e].Paragraphs.empty(); });
    if (empty) article.Paragraphs.push_back(word.Title);
    work.WriteArticle(article);
  }
  std::string library = name;
  for (const LibraryName& known : kLibraryNames)
    if (database.Name() == known.Database) library = known.Name;
  work.AddDatabase(code, library, tags);
  work.Finish();
  return database.TextSize();
}
