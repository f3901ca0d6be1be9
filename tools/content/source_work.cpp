/*
 * Adds one import's output to a content source folder. The constructor removes what the same
 * import wrote before and records the names and numbers still taken; articles then gather in a
 * bundle in memory that is written out whenever it is large enough. The profile and the catalogue
 * are edited as text in memory and reach the disk only in Finish, which must therefore be the last
 * call. The article on the sources is made there too, from the profile's library list and the
 * print headers already in the folder.
 */
#include "source_work.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/base/case_fold.h"
#include "platform/content/article_bundle.h"
#include "platform/content/article_files.h"
#include "source_text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProfile = "profile.ini";
constexpr const char* kCatalogue = "media/catalog.txt";
constexpr const char* kAbout = "articles/about-this-work.art";

// A bundle once it holds this much is written, and the next articles go into a new one.
constexpr std::size_t kBundleBytes = 8 << 20;

// Whether an article file is one that an import wrote: PREFIX, digits and ".arts" (or ".art",
// as imports wrote them before bundles).
bool IsImported(std::string_view name, std::string_view prefix) {
  // Only digits may stand between prefix and extension, so for the prefix "geo-" the file
  // "geo-12.arts" matches but "geo-old-1.arts", which belongs to an import named "geo-old", does
  // not.
  const std::size_t extension = name.ends_with(".arts") ? 5 : name.ends_with(".art") ? 4 : 0;
  if (!name.starts_with(prefix) || extension == 0) return false;
  // The caller's prefix ends in "-", which neither extension contains, so prefix and extension
  // cannot overlap and the length cannot go below zero.
  const std::string_view number =
      name.substr(prefix.size(), name.size() - prefix.size() - extension);
  return !number.empty() &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The profile of a work made by the importers: every key the module reads, and no timeline.
constexpr const char* kNewProfile =
    "; The application profile of a reference work made by `mxcontent import`. Paths are\n"
    "; relative to the content folder. Each \"Action\" value is the name of the entry point that\n"
    "; the host calls for that request.\n"
    "\n"
    "[Global Config]\n"
    "AdjustFontHeight=0\n"
    "UserName=\n"
    "\n"
    "[DevParm]\n"
    "Centroid=0\n"
    "\n"
    "[BMPSetNames]\n"
    "Buttons=\n"
    "\n"
    "[Rlartdlg]\n"
    "; The databases whose article references are related articles; the others are facts.\n"
    "DisplayDB=\n"
    "Action=relart\n"
    "\n"
    "[PictureFact]\n"
    "Action=picturefact\n"
    "\n"
    "[Copydlg]\n"
    "Action=copydlg\n"
    "\n"
    "[Printdlg]\n"
    "Action=printdlg\n"
    "\n"
    "[Yeardlg]\n"
    "Action=yeardlg\n"
    "\n"
    "[Library]\n"
    "; The databases of the library view: a database's tags are [CODE] and [CODE:CATEGORY].\n";

// A file that cannot be opened reads as empty text. The constructor relies on this for a missing
// catalogue, and WriteAbout for a database without a print header.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's content in place and throws unless all of it was written and the file closed
// without error. O_NOFOLLOW makes the open fail when the file itself is a symbolic link, so a
// link's target is not overwritten.
void WriteWhole(const fs::path& file, std::string_view bytes) {
  const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  bool whole = out >= 0;
  for (std::size_t done = 0; whole && done < bytes.size();) {
    // write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is tried again, and any other result that makes no progress ends the loop
    // as a failure.
    const ssize_t n = write(out, bytes.data() + done, bytes.size() - done);
    whole = n > 0 || (n < 0 && errno == EINTR);
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  const int error = errno;
  if (out >= 0 && close(out) != 0) whole = false;
  if (!whole)
    throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error));
}

// Blanks around the brackets and the case of letters do not matter, but blanks inside the brackets
// do, since the length must match exactly.
bool IsSectionLine(std::string_view line, std::string_view section) {
  line = Trim(line);
  return line.size() == section.size() + 2 && line.front() == '[' && line.back() == ']' &&
         base::FoldCase(line.substr(1, section.size())) == base::FoldCase(section);
}

// The lines of an INI text, and the place of a key's line in a section.
struct IniPlace {
  std::vector<std::string> Lines;
  std::ptrdiff_t Section = -1;  // the section's line
  std::ptrdiff_t Key = -1;      // the key's line in it
  std::ptrdiff_t End = -1;      // after the section's last line that is not blank
};

// Looks only at the first section of that name, up to the next line that begins with "[". When a
// key occurs twice there, the later line is the one found. Places that are not found stay -1,
// which the callers test for.
IniPlace FindKey(const std::string& ini, std::string_view section, std::string_view key) {
  IniPlace place;
  std::istringstream in(ini);
  for (std::string line; std::getline(in, line);) place.Lines.push_back(line);
  for (std::size_t i = 0; i < place.Lines.size(); ++i) {
    const std::string_view line = Trim(place.Lines[i]);
    if (!line.empty() && line.front() == '[') {
      if (place.Section >= 0) break;
      // Both places start at the line after the header, not at the header itself. For the lines
      // "[A]", "x=1", "", "[B]" and section A, Section is 1, Key is 1 and End is 2.
      if (IsSectionLine(line, section))
        place.Section = place.End = static_cast<std::ptrdiff_t>(i + 1);
      continue;
    }
    if (place.Section < 0 || line.empty()) continue;
    // Comment lines count towards End too, so a key added there comes after them and before the
    // blank lines that set off the next section.
    place.End = static_cast<std::ptrdiff_t>(i + 1);
    const std::size_t equals = line.find('=');
    if (line.front() != ';' && equals != std::string_view::npos &&
        base::FoldCase(Trim(line.substr(0, equals))) == base::FoldCase(key))
      place.Key = static_cast<std::ptrdiff_t>(i);
  }
  return place;
}

// A missing key and a key with nothing after "=" both give an empty string.
std::string IniValue(const std::string& ini, std::string_view section, std::string_view key) {
  const IniPlace place = FindKey(ini, section, key);
  if (place.Key < 0) return {};
  const std::string& line = place.Lines[place.Key];
  return std::string(Trim(std::string_view(line).substr(line.find('=') + 1)));
}

// Replaces the key's line, or adds one at the end of the section, or adds the section itself at
// the end of the text. The other lines keep their order and wording, so hand-written comments
// survive.
void SetIniValue(std::string& ini, std::string_view section, std::string_view key,
                 const std::string& value) {
  IniPlace place = FindKey(ini, section, key);
  const std::string line = std::string(key) + "=" + value;
  if (place.Key >= 0) {
    place.Lines[place.Key] = line;
  } else if (place.Section >= 0) {
    place.Lines.insert(place.Lines.begin() + place.End, line);
  } else {
    place.Lines.push_back("");
    place.Lines.push_back("[" + std::string(section) + "]");
    place.Lines.push_back(line);
  }
  ini.clear();
  for (const std::string& text : place.Lines) ini += text + "\n";
}

// The keys of a section, in order.
std::vector<std::string> IniKeys(const std::string& ini, std::string_view section) {
  std::vector<std::string> keys;
  // The empty key is a placeholder; only the bounds of the section are used.
  const IniPlace place = FindKey(ini, section, "");
  if (place.Section < 0) return keys;
  for (std::ptrdiff_t i = place.Section; i < place.End; ++i) {
    const std::string_view line = Trim(place.Lines[i]);
    const std::size_t equals = line.find('=');
    if (!line.empty() && line.front() != ';' && equals != std::string_view::npos)
      keys.emplace_back(Trim(line.substr(0, equals)));
  }
  return keys;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The part of a text that names no article: the blanks and bars that a media line cannot hold.
std::string MenuTitle(std::string title) {
  // The bar separates the fields of a media line, so one within a title would shift the reference:
  // "Bells | Dusk" becomes "Bells / Dusk".
  std::replace(title.begin(), title.end(), '|', '/');
  return title;
}

// The paragraphs as a text section, added to `out`: one line each, a blank line between them. A
// paragraph that would read as a bundle's marker line cannot be written into a bundle.
void AddParagraphs(std::string& out, const std::vector<std::string>& paragraphs,
                   const std::string& name) {
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (content::IsBundleMarker(paragraphs[i])) {
      throw std::runtime_error("the text of the article '" + name + "' has a paragraph '" +
                               paragraphs[i] +
                               "', which a bundle would read as the start of an article");
    }
    // The blank line goes between paragraphs and not after the last: "a" and "b" give "a\n\nb\n".
    if (i > 0) out += '\n';
    out += paragraphs[i];
    out += '\n';
  }
}

// The article's text, added to `out`.
void AddArticle(std::string& out, const ArticleDraft& article, const std::string& passages = {}) {
  const auto line = [&out](std::string_view key, std::string_view value) {
    out.append(key).append(": ").append(value) += '\n';
  };
  line("Name", article.Name);
  line("Number", std::to_string(article.Number));
  // Tag and sequence number together are the article's place in a database, so an article without
  // a tag gets neither line.
  if (!article.Tag.empty()) {
    line("Tag", article.Tag);
    line("SeqNum", std::to_string(article.SeqNum));
  }
  line("Title", article.Title);
  if (!article.Copyright.empty()) line("Copyright", article.Copyright);
  // The list already begins with a blank, as WriteArticle builds it, giving for example "Passages:
  // 1 3".
  if (!passages.empty()) out.append("Passages:").append(passages) += '\n';
  out += "\n[media]\n";
  for (const MediaLine& media : article.Media) {
    out.append(media.Code).append(" | ").append(MenuTitle(media.Title)).append(" | ");
    out.append(media.Reference) += '\n';
  }
  out += "\n[text]\n";
  AddParagraphs(out, article.Paragraphs, article.Name);
}

// The paragraphs of a text: lines separated by blank lines, each paragraph's lines joined.
std::vector<std::string> Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  std::string paragraph;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
      // The clear after the move puts the string back into a known empty state. Several blank
      // lines in a row add no empty paragraphs.
      if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
      paragraph.clear();
    } else {
      paragraph += (paragraph.empty() ? "" : " ") + std::string(trimmed);
    }
  }
  // The last paragraph may end with the text rather than with a blank line.
  if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
  return paragraphs;
}

}  // namespace

std::string ArticleReference(const std::string& tag, int seqNum) {
  return "tag=" + tag + " seqnum=" + std::to_string(seqNum) + " viewer=4";
}

// Names and LastSeqNum are both keyed by this form, so every lookup in them must go through it.
std::string SourceWork::Folded(const std::string& text) { return base::FoldCase(text); }

SourceWork::SourceWork(const fs::path& folder, const std::string& importName)
    : Folder(folder), ImportName(importName) {
  std::error_code error;
  for (const char* inside : {"articles", "media", "headers"}) {
    fs::create_directories(Folder / inside, error);
    if (error)
      throw std::runtime_error("cannot make " + (Folder / inside).string() + ": " +
                               error.message());
  }
  // The default profile is only held in memory here, so AddDatabase can edit it like one that was
  // read.
  Profile = fs::exists(Folder / kProfile) ? ReadText(Folder / kProfile) : kNewProfile;
  Catalogue = ReadText(Folder / kCatalogue);
  const std::string mine = ImportName + "-";
  // Removal comes before the articles are read, so that the names, numbers and places of the
  // replaced ones are free again. The article on the sources goes as well, because Finish writes
  // it anew.
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder / "articles")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && (IsImported(name, mine) || entry.path() == Folder / kAbout))
      fs::remove(entry.path());
  }
  // What the other articles have taken: their names, numbers and places.
  for (const content::ReadArticle& read :
       content::ReadArticleFiles((Folder / "articles").string(), false).Articles) {
    const content::Article& article = read.Parsed;
    Names.insert(Folded(article.Name));
    // The number is capped at 1 << 30 before it is narrowed to int, which also leaves room for
    // NextNumber to count on from it.
    LastNumber = std::max(LastNumber, static_cast<int>(std::min<long>(article.Number, 1 << 30)));
    if (!article.Tag.empty()) {
      // A tag seen for the first time starts at 0, so the next number handed out for a tag is one
      // above the highest found.
      int& last = LastSeqNum[Folded(article.Tag)];
      last = std::max(last, static_cast<int>(std::min<long>(article.SeqNum, 1 << 30)));
    }
  }
}

// The name returned is also reserved, so asking twice gives two names. With "Vienna" and the
// qualifier "city", successive calls give "Vienna", "Vienna (city)" and "Vienna (city 2)".
std::string SourceWork::FreeName(const std::string& wanted, const std::string& qualifier) {
  std::string name = wanted;
  for (int n = 1; !Names.insert(Folded(name)).second; ++n)
    name = wanted + " (" + qualifier + (n == 1 ? "" : " " + std::to_string(n)) + ")";
  return name;
}

// The number is an index that stays valid for the life of the object. It is not the passage
// number, which is given out afresh in each bundle.
std::size_t SourceWork::ShareText(std::vector<std::string> paragraphs) {
  SharedTexts.push_back(std::move(paragraphs));
  return SharedTexts.size() - 1;
}

void SourceWork::WriteArticle(const ArticleDraft& article) {
  std::string passages;
  for (const std::size_t shared : article.Shared) {
    // The size is taken before the insertion, so passages count from 1 in the order of first use:
    // an article sharing texts 7 and 2 in a new bundle gets passages 1 and 2.
    const auto [at, added] = InBundle.try_emplace(shared, static_cast<long>(InBundle.size() + 1));
    // The text goes into the bundle ahead of the first article that needs it; later articles in
    // the same bundle only cite its number.
    if (added) {
      Bundle.append(content::PassageMarker(at->second)) += '\n';
      AddParagraphs(Bundle, SharedTexts.at(shared), article.Name);
    }
    passages += " " + std::to_string(at->second);
  }
  Bundle.append(content::kArticleMarker) += '\n';
  AddArticle(Bundle, article, passages);
  // Checked only after a whole article, so a bundle can pass the 8 MiB mark by its last article,
  // but an article is never parted from the passages it cites.
  if (Bundle.size() >= kBundleBytes) WriteBundle();
}

void SourceWork::WriteBundle() {
  // Nothing is pending when the last article has just filled a bundle, or when there was none, and
  // then no empty file is made.
  if (Bundle.empty()) return;
  WriteWhole(Folder / "articles" / (ImportName + "-" + std::to_string(++Written) + ".arts"),
             Bundle);
  Bundle.clear();
  // Passage numbers hold only within one bundle, so the next one must write again any shared text
  // it uses.
  InBundle.clear();
}

void SourceWork::WriteFile(const std::string& inside, std::string_view bytes) {
  const fs::path file = Folder / inside;
  std::error_code error;
  // The error is not looked at here: if the folder is still missing, opening the file fails and
  // WriteWhole throws.
  fs::create_directories(file.parent_path(), error);
  WriteWhole(file, bytes);
}

void SourceWork::AddDatabase(const std::string& code, const std::string& name,
                             const std::set<std::string>& displayedTags) {
  SetIniValue(Profile, "Library", code, name);
  // Rebuilds the list in its old order without this database's earlier tags, then appends the new
  // ones, dropping repeats that differ only in case. With the code AB and the new tag [AB:Y],
  // "[AB] [ABC] [AB:X]" becomes "[ABC] [AB:Y]"; testing for the bracket or colon after the code is
  // what spares [ABC].
  std::vector<std::string> shown;
  std::set<std::string> seen;
  for (const std::string& word : Words(IniValue(Profile, "Rlartdlg", "DisplayDB"))) {
    // The tags of an earlier import of this database go; the new ones come in their place.
    if (word.starts_with("[" + code + "]") || word.starts_with("[" + code + ":")) continue;
    if (seen.insert(Folded(word)).second) shown.push_back(word);
  }
  for (const std::string& tag : displayedTags)
    if (seen.insert(Folded(tag)).second) shown.push_back(tag);
  std::string value;
  for (const std::string& word : shown) value += (value.empty() ? "" : " ") + word;
  SetIniValue(Profile, "Rlartdlg", "DisplayDB", value);
}

void SourceWork::ReplaceCatalogueItems(const std::string& idPrefix, const std::string& blocks) {
  std::string kept;
  // An item runs from its "[" line to the next one, and the flag set at that line decides for all
  // lines between. Lines before the first item are kept.
  bool keeping = true;
  std::istringstream in(Catalogue);
  for (std::string line; std::getline(in, line);) {
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[')
      keeping = !Folded(std::string(trimmed.substr(1))).starts_with(Folded(idPrefix));
    if (keeping) kept += line + "\n";
  }
  while (kept.ends_with("\n\n")) kept.pop_back();
  // Trailing blank lines were cut from the kept part, so exactly one blank line separates it from
  // the new blocks and repeated imports do not pile up more.
  Catalogue = kept + (kept.empty() ? "" : "\n") + blocks;
}

void SourceWork::WriteAbout() {
  ArticleDraft about;
  // Goes through FreeName like any other article, so if an article of the work already has this
  // name, it becomes "About this work (work)".
  about.Name = FreeName("About this work", "work");
  about.Number = NextNumber();
  about.Title = "About this work";
  about.Paragraphs.push_back(
      "This reference work was made with mxcontent from open data. Its sources, with their "
      "copyright and their licences, are these; each article prints the header of its source.");
  const fs::path headers = Folder / "headers";
  // Goes through all databases in the profile, not just those of this import, so sources added by
  // earlier imports stay credited.
  for (const std::string& code : IniKeys(Profile, "Library")) {
    std::string file = code;
    // The print header is looked up under the code in lower case, so a header must be stored under
    // that name to be found here.
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string header = ReadText(headers / (file + ".hdr"));
    if (header.empty()) continue;  // no print header: its articles print another source's
    // The header's first line is the print dialog's; the second names the source, the third
    // gives its copyright, and its licence follows.
    const std::size_t second = header.find('\n');
    std::istringstream in(second == std::string::npos ? "" : header.substr(second + 1));
    std::string name, copyright;
    std::getline(in, name);
    std::getline(in, copyright);
    about.Paragraphs.push_back(IniValue(Profile, "Library", code) + ": " + std::string(Trim(name)) +
                               ". " + std::string(Trim(copyright)));
    // The stream now stands after the third line, so what is left is the licence, whose wrapped
    // lines are joined into paragraphs.
    const std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::string& paragraph : Paragraphs(rest))
      about.Paragraphs.push_back(std::move(paragraph));
  }
  std::string text;
  AddArticle(text, about);
  // Written as a file of its own, without the article marker that WriteArticle puts before each
  // article in a bundle.
  WriteWhole(Folder / kAbout, text);
}

// Call it once, after the last article, database, catalogue change and print header: the article
// on the sources reads the headers from disk and takes the next free number, and profile and
// catalogue changes made later would not be saved.
void SourceWork::Finish() {
  WriteBundle();
  WriteAbout();
  WriteWhole(Folder / kProfile, Profile);
  WriteWhole(Folder / kCatalogue, Catalogue);
}
