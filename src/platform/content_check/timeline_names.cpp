#include "timeline_names.h"

#include <cstdint>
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

}  // namespace

std::optional<std::vector<std::string>> ReadTimelineNames(const std::string& path,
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
  const std::size_t pool = 4 + kRecordSize * static_cast<std::size_t>(count);
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t start = pool + U32At(bytes, 4 + kRecordSize * i + kNameOffsetAt);
    const std::size_t end = start < bytes.size() ? bytes.find('\0', start) : std::string::npos;
    if (end == std::string::npos) {
      why = "is damaged: the name of event " + std::to_string(i + 1) + " runs past its end";
      return std::nullopt;
    }
    names.push_back(bytes.substr(start, end - start));
  }
  return names;
}

bool TimelineNameMatches(const std::string& eventName, const std::string& text) {
  return base::EqualNoCase(std::string_view(eventName).substr(0, kComparedCharacters),
                           std::string_view(text).substr(0, kComparedCharacters));
}

}  // namespace contentcheck
