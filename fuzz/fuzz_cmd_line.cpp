// Arbitrary command strings: the parser must never read outside the text, must find every key
// it reports, and must leave the value alone for a key that is absent.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "settings/cmd_line.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const ZCmdLine line(text);
  const char* keys[] = {"cmd", "rect", "md", "tag", "viewer", "ArticleMedia", "singleclick", ""};
  for (const char* key : keys) {
    std::string value = "untouched";
    if (!line.GetValue(key, value)) Check(value == "untouched");
  }
  // The first word of the text, up to an equals sign, is always a key (or a bare word).
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start != std::string::npos) {
    const std::size_t end = text.find_first_of(" \t\r\n=", start);
    const std::string first = text.substr(start, end - start);
    std::string value;
    if (!first.empty()) Check(line.GetValue(first, value) != 0);
  }
  return 0;
}
