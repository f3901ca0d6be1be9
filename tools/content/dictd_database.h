// A dictd database: DATABASE.index, one line per headword ("HEADWORD<tab>OFFSET<tab>LENGTH",
// the numbers in base 64), and DATABASE.dict.dz (or DATABASE.dict), the entries' text, which
// zlib reads whole. Headwords that begin with "00-database-" or "00database" hold the
// database's own description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DictdEntry {
  std::string Headword;
  std::string_view Text;  // the entry's text, inside the database's text
};

class DictdDatabase {
 public:
  // Reads the database whose files begin with `path`. Throws SourceError naming the file and
  // line for an index line that is malformed or points past the text.
  explicit DictdDatabase(const std::string& path);

  // The name of its files without folder: "foldoc".
  const std::string& Name() const { return FileName; }
  // The entries in the order of the index, without the database's own.
  const std::vector<DictdEntry>& Entries() const { return Words; }
  // The text of the database's own entry "00-database-KEY" ("short", "info", "url"), without
  // the line that repeats the headword; "" when it has none.
  std::string About(std::string_view key) const;
  // The bytes of text read: the size of the text uncompressed.
  std::size_t TextSize() const { return Text.size(); }

 private:
  std::string FileName;
  std::string Text;
  std::vector<DictdEntry> Words;
  std::vector<DictdEntry> Own;
};
