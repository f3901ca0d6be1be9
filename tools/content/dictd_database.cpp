/*
 * Loads a dictd database into memory and serves its entries. The constructor checks that the files
 * exist, reads the whole text, then turns each index line into a headword and a view of its slice.
 * Those views point into Text, so it must be filled first and stay unchanged while they are in
 * use. The database's descriptive entries go to Own, which About searches, and the others to
 * Words.
 */
#include "dictd_database.h"

#include <zlib.h>

#include <filesystem>
#include <memory>

#include "source_text.h"

namespace {

// dictd's base 64 digits.
int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The most significant digit comes first: "Bk" is 1 * 64 + 36 = 100. Ten digits make 60 bits,
// which fit a 64-bit size_t. After a failure, value may hold a partial result.
bool Number(std::string_view digits, std::size_t& value) {
  if (digits.empty() || digits.size() > 10) return false;
  value = 0;
  for (char c : digits) {
    const int digit = Digit(c);
    if (digit < 0) return false;
    value = value * 64 + static_cast<std::size_t>(digit);
  }
  return true;
}

// The whole text of a gzip (dictzip) file, or of a plain one.
std::string ReadCompressed(const std::string& path) {
  const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) throw SourceError(path, 0, "cannot read the file");
  gzbuffer(file.get(), 1 << 20);
  std::string text;
  std::size_t used = 0;
  for (;;) {
    // Makes room for 4 MiB more before each read. Growing may move the buffer, so data() is taken
    // anew each time.
    text.resize(used + (1 << 22));
    const int n = gzread(file.get(), text.data() + used, 1 << 22);
    if (n < 0) throw SourceError(path, 0, "damaged compressed data");
    used += static_cast<std::size_t>(n);
    if (n == 0) break;
  }
  text.resize(used);
  return text;
}

bool IsOwnEntry(std::string_view headword) {
  return headword.starts_with("00-database-") || headword.starts_with("00database");
}

}  // namespace

DictdDatabase::DictdDatabase(const std::string& path)
    : FileName(std::filesystem::path(path).filename().string()) {
  const std::string index = path + ".index";
  const std::string compressed = path + ".dict.dz";
  // A database named by one of its files, or by its folder, is named by what was looked for.
  const std::string how =
      ": a dictd database is named by its path without .index and .dict.dz, as "
      "/usr/share/dictd/foldoc";
  std::error_code error;
  const bool isCompressed = std::filesystem::exists(compressed, error);
  if (!isCompressed && !std::filesystem::exists(path + ".dict", error))
    throw SourceError(compressed, 0, "there is no such file (nor " + path + ".dict)" + how);
  if (!std::filesystem::exists(index, error))
    throw SourceError(index, 0, "there is no such file" + how);
  Text = ReadCompressed(isCompressed ? compressed : path + ".dict");
  for (const SourceLine& line : ReadSourceLines(index)) {
    if (line.text.empty()) continue;
    const std::string_view text = line.text;
    const std::size_t first = text.find('\t');
    // Without a first tab, second is npos too, so one test below covers both before the positions
    // are used. A fourth column is refused as well, since a tab is no digit.
    const std::size_t second = first == std::string_view::npos ? first : text.find('\t', first + 1);
    std::size_t offset = 0, length = 0;
    if (second == std::string_view::npos ||
        !Number(text.substr(first + 1, second - first - 1), offset) ||
        !Number(text.substr(second + 1), length)) {
      throw SourceError(index, line.number, "expected HEADWORD, OFFSET and LENGTH, tab-separated");
    }
    // Subtracting avoids an overflow in offset + length. In a text of 100 bytes, offset 90 with
    // length 20 fails because 20 > 10.
    if (offset > Text.size() || length > Text.size() - offset)
      throw SourceError(index, line.number, "the entry runs past the end of the text");
    const std::string headword(Trim(text.substr(0, first)));
    (IsOwnEntry(headword) ? Own : Words)
        .push_back({headword, std::string_view(Text).substr(offset, length)});
  }
}

std::string DictdDatabase::About(std::string_view key) const {
  for (const DictdEntry& entry : Own) {
    // Cuts off whichever prefix is there, 12 or 10 characters: "00-database-short" and
    // "00databaseshort" both give "short".
    const std::string_view name = std::string_view(entry.Headword)
                                      .substr(entry.Headword.starts_with("00-database-") ? 12 : 10);
    if (name != key) continue;
    std::string_view text = entry.Text;
    // dictfmt repeats the headword on the first line of some of these entries.
    if (text.starts_with(entry.Headword))
      text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
    return std::string(text);
  }
  return {};
}
