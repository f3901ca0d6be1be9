/*
 * Serves profile values from a parsed document shared across the process, and writes changes
 * through to the file. The path and the kept document are static, while each accessor holds on to
 * the document it got at its first lookup. A later change of path or file therefore does not reach
 * that accessor, unless its own Store succeeds. Store edits a fresh reading of the file and hands
 * out the new document only after the file has been replaced.
 */
#include "profile.h"

#include <array>
#include <charconv>
#include <string_view>

#include "../base/case_fold.h"
#include "../base/file_stamp.h"
#include "atomic_file.h"
#include "reporter.h"
#include "win/trace_lines.h"

namespace {

std::string& Path() {
  static std::string path;
  return path;
}

struct BoolWord {
  std::string_view Word;
  int Value;
};
constexpr std::array<BoolWord, 8> kBoolWords{
    {{"1", 1}, {"true", 1}, {"yes", 1}, {"on", 1}, {"0", 0}, {"false", 0}, {"no", 0}, {"off", 0}}};

// Words are tried first, then a whole decimal number: "2" gives 1 and "00" gives 0, while "2x", an
// empty text or a number too big for long gives no result, so GetBool falls back to its default.
std::optional<int> ParseBool(std::string_view text) {
  for (const BoolWord& w : kBoolWords) {
    if (base::EqualNoCase(text, w.Word)) return w.Value;
  }
  long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number != 0;
  return std::nullopt;
}

// The profile as the process last read or wrote it, with its file's stamp then.
struct KeptProfile {
  std::string Path;
  std::optional<base::FileStamp> Stamp;
  std::shared_ptr<const settings::IniDocument> Document;
};

KeptProfile& Kept() {
  static KeptProfile kept;
  return kept;
}

// The profile's document: the one kept while its file is as it was, else read anew. A file that
// cannot be read gives an empty document, kept only as long as the file stays as it is.
std::shared_ptr<const settings::IniDocument> CurrentDocument() {
  KeptProfile& kept = Kept();
  // The stamp is taken before the read, so a change to the file in between leaves an outdated
  // stamp and leads to another read next time.
  const std::optional<base::FileStamp> stamp = base::StampOf(Path());
  // The path is compared too, because two files can have equal stamps, as two empty ones are.
  if (kept.Document && kept.Path == Path() && kept.Stamp == stamp) return kept.Document;
  std::string error;
  const std::optional<std::string> text =
      Path().empty() ? std::nullopt : settings::ReadWholeFile(Path(), error);
  kept = {Path(), stamp,
          std::make_shared<const settings::IniDocument>(text.value_or(std::string()))};
  return kept.Document;
}

void Report(const std::string& text, int line) {
  reporter(text.c_str(), "ZProfile::Set", ZRF_ERROR, "profile", line);
}

}  // namespace

void ZProfile::SetProfilePath(const std::string& path) { Path() = path; }

const std::string& ZProfile::ProfilePath() { return Path(); }

std::optional<std::string> ZProfile::Find(const char* section, const char* key) const {
  if (!section || !key) return std::nullopt;
  if (!Document) Document = CurrentDocument();
  return Document->Find(section, key);
}

const char* ZProfile::Get(const char* section, const char* key, const char* defaultValue) const {
  std::optional<std::string> value = Find(section, key);
  if (!value) return defaultValue ? defaultValue : "";
  // A deque does not move its elements when it grows at the end, so pointers returned earlier stay
  // valid. Every successful call adds a text that lives until the accessor goes.
  return Returned.emplace_back(std::move(*value)).c_str();
}

int ZProfile::GetBool(const char* section, const char* key, int defaultValue) const {
  const std::optional<std::string> value = Find(section, key);
  if (!value) return defaultValue;
  return ParseBool(*value).value_or(defaultValue);
}

bool ZProfile::Set(const char* section, const char* key, const char* value) {
  // The trace comes before the checks in Store, so refused writes are traced as well.
  trace::ProfileSet(section ? section : "", key ? key : "", value ? value : "");
  return Store(section, key, value);
}

bool ZProfile::SetWithoutTrace(const char* section, const char* key, const char* value) {
  return Store(section, key, value);
}

bool ZProfile::Store(const char* section, const char* key, const char* value) {
  const std::string_view text = value ? value : "";
  if (!section || !key || !settings::IsStorableSection(section) || !settings::IsStorableKey(key)) {
    Report("The profile cannot hold this section or key name.", __LINE__);
    return false;
  }
  if (!settings::IsStorableValue(text)) {
    Report("A profile value cannot hold a line break; the profile is unchanged.", __LINE__);
    return false;
  }
  if (Path().empty()) {
    Report("No profile file has been chosen; the value was not written.", __LINE__);
    return false;
  }
  std::string error;
  const std::optional<std::string> current = settings::ReadWholeFile(Path(), error);
  // Going on with an empty document, as CurrentDocument does, would replace the whole file with
  // this one key.
  if (!current) {
    Report("The profile could not be read, so it was not changed: " + error, __LINE__);
    return false;
  }
  settings::IniDocument document(*current);
  document.Set(section, key, text);
  if (!settings::ReplaceFile(Path(), document.Text(), error)) {
    Report("The profile could not be written and keeps its old values: " + error, __LINE__);
    return false;
  }
  Document = std::make_shared<const settings::IniDocument>(std::move(document));
  // The stamp is taken after the write, so the next accessor finds it matching and need not read
  // the file again.
  Kept() = {Path(), base::StampOf(Path()), Document};
  return true;
}
