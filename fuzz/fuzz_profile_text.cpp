// Arbitrary profile text: after setting one value, that value reads back exactly and every other
// line of the text is still there in order.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "settings/ini_document.h"

using fuzz::Check;

namespace {

// The lines of a text, without their '\n'; a final line end starts no further line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // The first line of the input is "section|key|value", the rest the profile's text.
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == std::string::npos) return 0;
  const std::string head = input.substr(0, lineEnd);
  const std::size_t bar1 = head.find('|');
  const std::size_t bar2 = bar1 == std::string::npos ? bar1 : head.find('|', bar1 + 1);
  if (bar2 == std::string::npos) return 0;
  const std::string section = head.substr(0, bar1);
  const std::string key = head.substr(bar1 + 1, bar2 - bar1 - 1);
  const std::string value = head.substr(bar2 + 1);
  if (!settings::IsStorableSection(section) || !settings::IsStorableKey(key) ||
      !settings::IsStorableValue(value)) {
    return 0;
  }

  const std::string text = input.substr(lineEnd + 1);
  settings::IniDocument document(text);
  document.Set(section, key, value);
  const settings::IniDocument reread(document.Text());
  Check(reread.Find(section, key) == value);
  // Nothing of the old text is lost: the new lines are the old ones with one of them rewritten
  // or with a few inserted in one place (a key, or a blank line, a section and a key).
  const std::vector<std::string> before = Lines(text);
  const std::vector<std::string> after = Lines(document.Text());
  Check(after.size() >= before.size() && after.size() <= before.size() + 3);
  std::size_t prefix = 0;
  while (prefix < before.size() && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t kept = after.size() == before.size() ? before.size() - 1 : before.size();
  Check(prefix + suffix >= kept);
  return 0;
}
