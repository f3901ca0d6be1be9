// A content source folder that the importers add to: made when missing with all that a source
// folder needs (a profile, the articles folder, a media catalogue, print headers), and added to
// when it exists, an import replacing what the same import wrote before and keeping the rest.
// The profile names each imported database for the library view ([Library]) and lists the
// databases whose references are related articles (Rlartdlg/DisplayDB); the work's "About"
// article credits every imported source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// An item of an article's media list.
struct MediaLine {
  std::string Code;  // PIC, ART, ...
  std::string Title;
  std::string Reference;
};

struct ArticleDraft {
  std::string Name;
  int Number = 0;
  std::string Tag;
  int SeqNum = 0;
  std::string Title;
  std::string Copyright;  // the print header file, "headers/NAME.hdr"
  std::vector<MediaLine> Media;
  // The texts that begin its body, each shared with other articles (SourceWork::ShareText), and
  // then its own paragraphs.
  std::vector<std::size_t> Shared;
  std::vector<std::string> Paragraphs;
};

// The reference of an article item: "tag=TAG seqnum=N viewer=4".
std::string ArticleReference(const std::string& tag, int seqNum);

class SourceWork {
 public:
  // Makes what is missing of the folder, and reads the names, numbers and database places of
  // the articles that are there, but for those whose files begin with `importName` + "-", which
  // this import replaces: they are removed. Throws std::runtime_error when the folder cannot be
  // made or read.
  SourceWork(const std::filesystem::path& folder, const std::string& importName);

  // A name that no other article has (compared without regard to case), `wanted` itself when
  // it is free, else `wanted` with the qualifier in brackets (and a number when that is taken).
  std::string FreeName(const std::string& wanted, const std::string& qualifier);
  int NextNumber() { return ++LastNumber; }
  int NextSeqNum(const std::string& tag) { return ++LastSeqNum[Folded(tag)]; }

  // A text of paragraphs that several articles begin their body with, kept once in each bundle
  // that holds one of them; its number for ArticleDraft::Shared.
  std::size_t ShareText(std::vector<std::string> paragraphs);
  // Adds the article to the bundle being written, articles/IMPORTNAME-N.arts (N counted from 1,
  // a new bundle once one holds a few megabytes), with the shared texts it needs. Throws
  // std::runtime_error when a paragraph would read as the start of an article or passage.
  void WriteArticle(const ArticleDraft& article);
  // Writes a file of the folder (a print header, a hand-made file of files/).
  void WriteFile(const std::string& inside, std::string_view bytes);

  // Names the database (its tags begin "[CODE") for the library view, and makes its tags'
  // references related articles.
  void AddDatabase(const std::string& code, const std::string& name,
                   const std::set<std::string>& displayedTags);
  // Replaces the catalogue's items whose ids begin with `idPrefix` by `blocks`.
  void ReplaceCatalogueItems(const std::string& idPrefix, const std::string& blocks);

  // Writes the last bundle, the profile, the catalogue and the "About" article.
  void Finish();

 private:
  static std::string Folded(const std::string& text);
  void WriteAbout();
  void WriteBundle();

  std::filesystem::path Folder;
  std::string ImportName;
  int Written = 0;
  int LastNumber = 0;
  std::set<std::string> Names;  // folded
  std::map<std::string, int> LastSeqNum;
  std::string Profile;
  std::string Catalogue;
  std::vector<std::vector<std::string>> SharedTexts;
  std::string Bundle;                    // the bundle being written
  std::map<std::size_t, long> InBundle;  // the shared texts it holds, by their passage numbers
};
