#include "timeline_names.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/base/case_fold.h"
#include "platform/base/regular_file.h"

namespace contentcheck {
namespace {

constexpr std::size_t kRecordSize = 12;
constexpr std::size_t kNameOffsetAt = 8;
constexpr std::size_t kComparedCharacters = 20;

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool NamesMatch(std::string_view eventName, std::string_view text) {
  return base::EqualNoCase(eventName.substr(0, kComparedCharacters),
                           text.substr(0, kComparedCharacters));
}

// The names asked for, by the hash of their compared part: a name of the file is hashed once,
// and compared only with the names asked for that hash as it does, which a bit of a small set
// rules out for almost every other name.
class WantedNames {
 public:
  explicit WantedNames(const std::vector<std::string>& names) : Names(names), Found(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::uint64_t hash =
          base::HashNoCase(std::string_view(names[i]).substr(0, kComparedCharacters));
      ByHash.emplace_back(hash, i);
      Seen.set(hash >> kSeenShift);
    }
    std::sort(ByHash.begin(), ByHash.end());
    Missing = names.size();
  }

  bool AllFound() const { return Missing == 0; }
  // A name of the file (its compared part, at most 20 bytes).
  void Meet(std::string_view name) {
    const std::uint64_t hash = base::HashNoCase(name);
    if (!Seen.test(hash >> kSeenShift)) return;
    auto at = std::lower_bound(ByHash.begin(), ByHash.end(), std::make_pair(hash, std::size_t{0}));
    for (; at != ByHash.end() && at->first == hash; ++at) {
      if (!Found[at->second] && NamesMatch(name, Names[at->second])) {
        Found[at->second] = true;
        --Missing;
      }
    }
  }
  std::vector<bool> TakeFound() { return std::move(Found); }

 private:
  static constexpr int kSeenBits = 16;
  static constexpr int kSeenShift = 64 - kSeenBits;
  const std::vector<std::string>& Names;
  std::vector<bool> Found;
  std::size_t Missing = 0;
  std::vector<std::pair<std::uint64_t, std::size_t>> ByHash;
  std::bitset<std::size_t{1} << kSeenBits> Seen;  // by the top bits of the hashes
};

}  // namespace

std::optional<std::vector<bool>> FindTimelineNames(const std::string& path,
                                                   const std::vector<std::string>& names,
                                                   std::string& why) {
  base::RegularFile file = base::RegularFile::Open(path);
  std::optional<std::string> read = file.ReadAll();
  if (!read) {
    why = file.Missing() ? "cannot be read" : "cannot be read: it " + file.Problem();
    return std::nullopt;
  }
  const std::string bytes = std::move(*read);
  const auto count = bytes.size() >= 4 ? static_cast<std::int32_t>(U32At(bytes, 0)) : -1;
  if (count < 0 || (bytes.size() - 4) / kRecordSize < static_cast<std::size_t>(count)) {
    why = "is damaged: its count of events does not fit the file";
    return std::nullopt;
  }
  // A name runs past the end of the file when no zero byte follows its start.
  const std::size_t lastZero = bytes.rfind('\0');
  const std::size_t pool = 4 + kRecordSize * static_cast<std::size_t>(count);
  WantedNames wanted(names);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t start = pool + U32At(bytes, 4 + kRecordSize * i + kNameOffsetAt);
    if (start >= bytes.size() || lastZero == std::string::npos || start > lastZero) {
      why = "is damaged: the name of event " + std::to_string(i + 1) + " runs past its end";
      return std::nullopt;
    }
    if (wanted.AllFound()) continue;
    const char* name = bytes.data() + start;
    wanted.Meet({name, strnlen(name, kComparedCharacters)});
  }
  return wanted.TakeFound();
}

}  // namespace contentcheck
