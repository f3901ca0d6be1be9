// Arbitrary profile text: after setting one value, that value reads back exactly and every other
// line of the text is still there in order.
#include <cstdint>
#include <string>

#include "settings/ini_document.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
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
  // Nothing of the old text is lost: its lines appear in the new text in the same order, apart
  // from the one line that was rewritten.
  const std::string after = document.Text();
  std::size_t from = 0;
  std::size_t missing = 0;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t end = text.find('\n', lineStart);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(lineStart, end - lineStart);
    const std::size_t at = after.find(line, from);
    if (at == std::string::npos) {
      ++missing;
    } else {
      from = at + line.size();
    }
    lineStart = end + 1;
  }
  Check(missing <= 1);
  return 0;
}
