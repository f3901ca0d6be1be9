// An article of the reference work as its text gives it: its names, title, attributes, body and
// ordered media list. An article is a file of its own (articles/NAME.art) or one of the many of a
// bundle (articles/NAME.arts, article_bundle.h). docs/content.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// One entry of an article's media list: what a ZBookmark of the media list holds.
struct MediaListEntry {
  std::string TypeCode;   // 1 to 4 capital letters: PIC, ART, EVNT, ...
  std::string Title;      // shown in menus
  std::string Reference;  // the item's command string: id=... md=... viewer=...
  int Line = 0;           // its line in the article file
};

struct Article {
  std::string Name;  // unique, compared without regard to case
  long Number = 0;   // unique, above 0
  std::string Tag;   // the article's database; with SeqNum it names the article as
  long SeqNum = 0;   // "tag=TAG seqnum=N" (0: the article has no database place)
  std::string Title;
  std::vector<std::pair<std::string, std::string>> Attributes;  // in file order
  std::vector<std::string> Paragraphs;                          // the body
  std::vector<MediaListEntry> Media;                            // in article order
  std::string SourceFile;        // where it was read from: its own file, or its bundle
  std::size_t SourceOffset = 0;  // where its text begins in SourceFile (after its [article] line)

  // The attribute's value ("" when absent); names compare without regard to case.
  std::string Attribute(std::string_view name) const;
};

// Parses the text of an article file. On a fault, returns false and sets `error` to
// "LINE: what is wrong", or to "what is wrong" when a required key is missing.
bool ParseArticle(std::string_view text, Article& article, std::string& error);

// How the text of one article is read: where it stands in its file, and whether its body is made.
struct ArticleTextPlace {
  int FirstLine = 1;   // the file's line that the text begins on
  int MarkerLine = 0;  // in a bundle, the line of its [article] (faults of the whole article name
                       // it); 0 for a file of its own
  bool Body = true;    // false: the paragraphs are not made (nothing in them can be at fault)
  // In a bundle, where the numbers of its Passages key go; null: the key is refused (a file of
  // its own has no passages to name).
  std::vector<long>* Passages = nullptr;
};
bool ParseArticle(std::string_view text, Article& article, std::string& error,
                  const ArticleTextPlace& place);

// The paragraphs of a text written as an article's [text] section: blank lines separate them,
// the lines of each are joined with one blank.
std::vector<std::string> ParseParagraphs(std::string_view text);

// Puts `passages`, the paragraphs of the passages that an article of a bundle names (in the order
// it names them), before the article's own paragraphs.
void PutPassagesFirst(Article& article, std::vector<std::string> passages);

}  // namespace content
