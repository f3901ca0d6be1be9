// `mxcontent import dictd DATABASE SOURCE` on a small dictd database that the test writes: an
// article per headword, cross references as related articles, categories as database tags, the
// database's licence as the print header, and a work that `mxcontent check` passes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes a number, not bytes, in base 64, as a dictd index gives offsets and lengths: the highest
// digit comes first and there is no padding. 100 is 1 * 64 + 36, so "Bk". The loop runs once even
// for 0, which gives "A" rather than an empty field.
std::string Base64(std::size_t value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value != 0);
  return digits;
}

// An entry: the headwords that the index lists for it, and its text.
struct Entry {
  std::vector<std::string> Headwords;
  std::string Text;
};

// Writes PATH.index and PATH.dict.dz as dictfmt and dictzip lay them out.
void WriteDictd(const fs::path& path, const std::vector<Entry>& entries) {
  std::string text;
  std::vector<std::pair<std::string, std::string>> index;
  for (const Entry& entry : entries) {
    // The offset is the length of the text so far, so this loop must run before the entry's text
    // is appended. Headwords of one entry share offset and length. The first entry of
    // kMiniDictionary is 72 bytes long, so its place is "A", "BI" and the next entry starts at
    // "BI".
    for (const std::string& headword : entry.Headwords)
      index.emplace_back(headword, Base64(text.size()) + "\t" + Base64(entry.Text.size()));
    text += entry.Text;
  }
  // Sorts by headword in byte order; equal headwords, such as the two of "bank", are then ordered
  // by their place compared as text.
  std::sort(index.begin(), index.end());
  std::ofstream out(path.string() + ".index");
  for (const auto& [headword, place] : index) out << headword << "\t" << place << "\n";
  gzFile dict = gzopen((path.string() + ".dict.dz").c_str(), "wb9");
  gzwrite(dict, text.data(), static_cast<unsigned>(text.size()));
  // Closing flushes what zlib still holds and writes the gzip trailer; without it the file would
  // be cut short.
  gzclose(dict);
}

// The entries named 00-database-... describe the database and become no articles. Each of the
// others holds a case that a test looks at, and counts there depend on this list: a new headword
// changes the 14 articles that two tests expect.
const std::vector<Entry> kMiniDictionary = {
    {{"00-database-short"},
     "00-database-short\n     The Small Dictionary of Testing (4 January 2027)\n"},
    {{"00-database-info"},
     "Written for the importer's tests.\n\n   Copyright 2027 by the test suite\n\n"
     "   Permission is granted to copy this under the terms of the {GNU Free Documentation\n"
     "   License}.\n"},
    {{"00-database-url"}, "00-database-url\nhttp://example.org/small.dict\n"},
    {{"ada"},
     "Ada\n\n   <language, programming> A programming language named after {Ada\n   Lovelace}. "
     "Compare {PASCAL} and {no such entry}.\n\n      procedure Hello is\n      begin\n\n"
     "   (1999-01-01)\n"},
    {{"ada lovelace"}, "Ada Lovelace\n\n   <person> The first programmer; see {Ada}.\n"},
    {{"pascal"}, "Pascal\n\n   <language> A language for teaching, after {ada}.\n"},
    {{"dogfood", "dogfooding"},
     "dogfooding\ndogfood\n\n   <programming> Using one's own software.\n"},
    {{"bank"}, "bank\n\n   A place that keeps money.\n"},
    {{"bank"}, "bank\n\n   The side of a river; see {Danube}.\n"},
    {{"danube"}, "Danube\n\n   A river, here as a word of the dictionary.\n"},
    {{"kludge"}, "kludge\n n.\n\n    A clumsy but working fix.\n"},
    {{"hack"}, "hack\n\n   <jargon> Work done quickly; see {kludge}.\n"},
    {{"foo"}, "foo\n\n   A name for anything; see {bar}.\n"},
    {{"bar"}, "bar\n\n   The name after {foo}.\n"},
    {{"smitt"},
     "Smitt \\Smitt\\ (sm[i^]t), n. [CF. G. schmitz a stain, schmitzen\n   besmear.]\n"
     "   Fine clay made up into balls. See {bank}.\n   [1913 Webster]\n"},
    {{"fixed"},
     "fixed\n    adj 1: securely placed\n           or fastened [syn: {fixed}]\n"
     "    2: stable; non-volatile\n"},
};

class DictdImport : public ::testing::Test {
 protected:
  void SetUp() override { WriteDictd(Database, kMiniDictionary); }
  // Hands back the run without judging it, since some tests expect a refusal. The source is a
  // parameter so that one test can import the same database into two folders.
  ProgramRun Import(const fs::path& source) const {
    return RunProgram("mxcontent", {"import", "dictd", Database.string(), source.string()});
  }
  // Builds the source folder and checks the built folder: the check's output and status.
  ProgramRun BuildAndCheck(const fs::path& source) const {
    const fs::path out = Scratch.Folder() / "built";
    const ProgramRun build =
        RunProgram("mxcontent", {"build", "--strict", source.string(), out.string()});
    // An EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a ProgramRun. After a failed build the check still runs.
    EXPECT_EQ(build.Status, 0) << build.Errors;
    return RunProgram("mxcontent", {"check", out.string()});
  }

  ScratchFolder Scratch;
  // The path without .index and .dict.dz, as the program takes it. Its last part shows up in the
  // output: tags [SMALL...], headers/small.hdr and names such as "Danube (small)".
  const fs::path Database = Scratch.Folder() / "small";
  const fs::path Source = Scratch.Folder() / "work";
};

TEST_F(DictdImport, WritesAnArticlePerHeadwordWithItsRelatedArticlesAndCategory) {
  const ProgramRun run = Import(Source);
  ASSERT_EQ(run.Status, 0) << run.Errors;
  const std::map<std::string, std::string> articles = ArticlesByName(Source);
  // Thirteen headwords ("bank" has two entries) and the work's "About" article.
  EXPECT_EQ(articles.size(), 14u);

  const std::string& ada = articles.at("Ada");
  // Of "<language, programming>" the first word becomes the category in the tag.
  EXPECT_NE(ada.find("Tag: [SMALL:language]\n"), std::string::npos) << ada;
  EXPECT_NE(ada.find("Copyright: headers/small.hdr\n"), std::string::npos);
  // The match runs from [media] straight to [text], so a further related article would break it.
  // The reference {Ada Lovelace} is split over two lines in the entry and still resolves. Sequence
  // numbers count within a tag: Ada is 1 and Pascal 2 in [SMALL:language], while Ada Lovelace is 1
  // in [SMALL:person].
  EXPECT_NE(ada.find("\n[media]\nART | Ada Lovelace | tag=[SMALL:person] seqnum=1 viewer=4\n"
                     "ART | Pascal | tag=[SMALL:language] seqnum=2 viewer=4\n\n[text]\n"
                     "A programming language named after Ada Lovelace. Compare PASCAL and no "
                     "such entry.\n\nprocedure Hello is begin\n\n(1999-01-01)\n"),
            std::string::npos)
      << "references that name no entry stay text; an example is a paragraph of its own\n"
      << ada;
  EXPECT_NE(articles.at("Pascal").find("ART | Ada | tag=[SMALL:language] seqnum=1"),
            std::string::npos)
      << "references are resolved without regard to case";
  EXPECT_NE(articles.at("dogfood").find("Title: dogfood\n"), std::string::npos);
  EXPECT_NE(articles.at("dogfooding").find("Using one's own software."), std::string::npos);
  // The bundles are joined into one string, so that a second copy of the passage would be noticed
  // even in another bundle. With a single copy, the first and the last position found are the
  // same.
  std::string bundles;
  for (const auto& entry : fs::directory_iterator(Source / "articles"))
    if (entry.path().extension() == ".arts") bundles += ReadText(entry.path());
  EXPECT_EQ(bundles.find("Using one's own"), bundles.rfind("Using one's own"))
      << "the entry of two headwords is written once, a passage that both articles name";
  // The two entries for "bank" become one article, their texts in sequence as paragraphs.
  const std::string& bank = articles.at("bank");
  EXPECT_NE(bank.find("Tag: [SMALL]\n"), std::string::npos) << "no category: the database";
  EXPECT_NE(bank.find("A place that keeps money.\n\nThe side of a river; see Danube."),
            std::string::npos)
      << bank;
  EXPECT_NE(articles.at("kludge").find("[text]\nn.\n\nA clumsy but working fix.\n"),
            std::string::npos);
  EXPECT_NE(articles.at("smitt").find("Title: smitt\n"), std::string::npos);
  EXPECT_NE(articles.at("smitt").find("[text]\nSmitt \\Smitt\\ (sm[i^]t), n. [CF. G. schmitz a "
                                      "stain, schmitzen besmear.] Fine clay made up into balls. "
                                      "See bank. [1913 Webster]\n"),
            std::string::npos)
      << "a first line that is no headword is text";
  // The line breaks inside a sense go, while "2:" opens a new paragraph. The reference {fixed}
  // loses its braces here too.
  EXPECT_NE(articles.at("fixed").find("[text]\nadj 1: securely placed or fastened [syn: "
                                      "fixed]\n\n2: stable; non-volatile\n"),
            std::string::npos)
      << "each sense is a paragraph, its hanging lines joined\n"
      << articles.at("fixed");

  const std::string header = ReadText(Source / "headers/small.hdr");
  EXPECT_EQ(header.substr(0, header.find("\n\n")),
            "From the Desk of\nThe Small Dictionary of Testing (4 January 2027)\n"
            "Copyright 2027 by the test suite");
  // Unlike article text, the licence keeps its line break and indent; just the braces of the
  // reference are gone.
  EXPECT_NE(header.find("terms of the GNU Free Documentation\n   License."), std::string::npos);
  const std::string about = articles.at("About this work");
  EXPECT_NE(about.find("The Small Dictionary of Testing (4 January 2027). Copyright 2027 by "
                       "the test suite"),
            std::string::npos)
      << about;

  const std::string profile = ReadText(Source / "profile.ini");
  // Jargon comes from the entry "hack" alone, so this also shows that a category used once is
  // displayed.
  for (const char* tag : {"[SMALL]", "[SMALL:language]", "[SMALL:person]", "[SMALL:jargon]"})
    EXPECT_NE(profile.find(tag), std::string::npos) << tag << " is a displayed database";
  EXPECT_NE(profile.find("[Library]\n"), std::string::npos);

  const ProgramRun check = BuildAndCheck(Source);
  EXPECT_EQ(check.Status, 0) << check.Out;
  EXPECT_EQ(check.Out, "");
}

// Into the sample's source folder: its articles stay, names and numbers stay unique, and a
// second import of the same database replaces the first.
TEST_F(DictdImport, AddsToAnExistingSourceFolderAndReplacesItsOwnEarlierImport) {
  // The macro must be a string literal, since it is joined to "/content" at compile time. The copy
  // creates Source, which the fixture leaves unmade.
  fs::copy(MX_SOURCE_DIR "/content", Source, fs::copy_options::recursive);
  fs::remove(Source / "CMakeLists.txt");
  // The file name begins with the database's own name, so an import that cleared its earlier
  // output by that prefix alone would delete the note and fail below.
  std::ofstream(Source / "articles/small-notes.art")
      << "Name: Small notes\nNumber: 900\nTitle: Small notes\n\n[text]\nThe author's own.\n";
  // Counted after the note is added and before the imports, so the note is part of the number that
  // must remain.
  const std::size_t sample = ArticlesByName(Source).size();
  ASSERT_EQ(Import(Source).Status, 0);
  ASSERT_EQ(Import(Source).Status, 0);

  const std::map<std::string, std::string> articles = ArticlesByName(Source);
  // Two imports add 14 articles, not 28, because the second replaces what the first wrote.
  EXPECT_EQ(articles.size(), sample + 14);
  EXPECT_TRUE(articles.count("Small notes")) << "an article the import did not write stays";
  // The sample has a Danube of its own, which keeps its name and tag. The imported one gets the
  // database's name in brackets to stay unique, while its title remains plain.
  EXPECT_NE(articles.at("Danube").find("Tag: ENCY"), std::string::npos);
  EXPECT_NE(articles.at("Danube (small)").find("Title: Danube\n"), std::string::npos);
  EXPECT_NE(ReadText(Source / "profile.ini").find("DisplayDB=ENCY BIOG [SMALL"), std::string::npos);
  const ProgramRun check = BuildAndCheck(Source);
  EXPECT_EQ(check.Status, 0) << check.Out;
}

struct DamagedIndex {
  // Becomes the last part of the test's name, for which gtest accepts letters, digits and
  // underscores.
  const char* Name;
  const char* Line;
  const char* Message;
};
// gtest finds this by argument lookup and prints the case's name in its messages; otherwise it
// would show the bytes of the struct.
void PrintTo(const DamagedIndex& c, std::ostream* out) { *out << c.Name; }

// The first line has two fields instead of three, and the second has "!", which is no base 64
// digit. In the third, "BAAAA" is 64 to the power of 4, a length of 16,777,216 bytes, far more
// than the text holds.
const DamagedIndex kDamaged[] = {
    {"WithoutLength", "ada\tA", "expected HEADWORD, OFFSET and LENGTH, tab-separated"},
    {"NotBase64", "ada\tA\tB!", "expected HEADWORD, OFFSET and LENGTH, tab-separated"},
    {"PastTheText", "ada\tA\tBAAAA", "the entry runs past the end of the text"},
};

class DamagedDictdImport : public DictdImport,
                           public ::testing::WithParamInterface<DamagedIndex> {};

TEST_P(DamagedDictdImport, NamesTheIndexLineAndWritesNothing) {
  // Appended to the good index from SetUp, so this line is the one thing wrong with it.
  std::ofstream(Database.string() + ".index", std::ios::app) << GetParam().Line << "\n";
  // Looked up rather than written as a number, so that entries added to kMiniDictionary do not
  // change the expected message.
  const int line = LineHolding(Database.string() + ".index", GetParam().Line);
  const ProgramRun run = Import(Source);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Errors, "mxcontent: " + Database.string() + ".index:" + std::to_string(line) +
                            ": " + GetParam().Message + "\n");
  EXPECT_FALSE(fs::exists(Source));
}

// An index written with CR LF line ends, its last line without one, reads as the same index.
TEST_F(DictdImport, AnIndexWithCrLfLineEndsAndNoLastLineEndImportsTheSameArticles) {
  ASSERT_EQ(Import(Source).Status, 0);
  const std::string index = ReadText(Database.string() + ".index");
  std::string crlf;
  for (char c : index) crlf += c == '\n' ? "\r\n" : std::string(1, c);
  // WriteDictd ends each line with a line feed, so the converted text ends in CR LF; cutting two
  // characters leaves the last line without an end.
  crlf.resize(crlf.size() - 2);
  std::ofstream(Database.string() + ".index", std::ios::binary) << crlf;
  // A folder of its own, because an import into Source would replace the articles that the
  // comparison needs.
  const fs::path other = Scratch.Folder() / "other";
  const ProgramRun run = Import(other);
  ASSERT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(ArticlesByName(other), ArticlesByName(Source));
}

// A bundle would read a paragraph "[article]" as the start of the next article.
TEST_F(DictdImport, RefusesAnEntryWithAParagraphThatABundleReadsAsAnArticlesStart) {
  // Copies the shared constant, adds one entry and writes the database again over the files from
  // SetUp, so the other tests keep their dictionary.
  std::vector<Entry> entries = kMiniDictionary;
  entries.push_back({{"marker"}, "marker\n\n   [article]\n"});
  WriteDictd(Database, entries);
  const ProgramRun run = Import(Source);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Errors, "mxcontent: " + Database.string() +
                            ": the entry of 'marker' has a paragraph '[article]', which a bundle "
                            "of articles would read as the start of an article\n");
  EXPECT_FALSE(fs::exists(Source));
}

INSTANTIATE_TEST_SUITE_P(Indexes, DamagedDictdImport, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.Name); });

// A database named by one of its files or by its folder, as one easily does, is refused by the
// file looked for, with how to name it.
TEST_F(DictdImport, ADatabaseNamedWronglyIsRefusedWithWhatWasLookedFor) {
  const std::string how =
      ": a dictd database is named by its path without .index and .dict.dz, as "
      "/usr/share/dictd/foldoc\n";
  // Given this name, the program appends its endings to it and looks for small.index.dict.dz, then
  // small.index.dict. An index small.index.index is missing as well, but the message names the
  // text file.
  const std::string named = Database.string() + ".index";
  const ProgramRun byIndex = RunProgram("mxcontent", {"import", "dictd", named, Source.string()});
  EXPECT_EQ(byIndex.Status, 1);
  EXPECT_EQ(byIndex.Errors, "mxcontent: " + named + ".dict.dz: there is no such file (nor " +
                                named + ".dict)" + how);
  // Now the text file is there and the index is not, so the message names the index, this time
  // with the database named correctly.
  fs::remove(named);
  const ProgramRun noIndex = Import(Source);
  EXPECT_EQ(noIndex.Status, 1);
  EXPECT_EQ(noIndex.Errors, "mxcontent: " + named + ": there is no such file" + how);
  EXPECT_FALSE(fs::exists(Source));
}

}  // namespace
