// An article of the reference work as its text file gives it: its names, title, attributes,
// body and ordered media list. docs/content.md describes the file format.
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
  std::string SourceFile;                                       // where it was read from

  // The attribute's value ("" when absent); names compare without regard to case.
  std::string Attribute(std::string_view name) const;
};

// Parses the text of an article file. On a fault, returns false and sets `error` to
// "LINE: what is wrong", or to "what is wrong" when a required key is missing.
bool ParseArticle(std::string_view text, Article& article, std::string& error);

}  // namespace content
