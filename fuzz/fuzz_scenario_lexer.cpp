// Arbitrary scenario lines: the lexer must split a line or refuse it with a scenario error, and
// a line without quotes, escapes, names or comments splits at its blanks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "scenario_error.h"
#include "scenario_lexer.h"

using fuzz::Check;

namespace {

std::optional<std::string> Names(std::string_view name) {
  if (name == "w") return "1005";
  if (name == "q") return "\"$w\" \\";
  return std::nullopt;
}

std::vector<std::string> SplitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(bytes), size);
  std::vector<std::string> tokens;
  try {
    tokens = SplitScenarioLine(line, Names);
  } catch (const ScenarioError& error) {
    Check(std::string_view(error.what()).size() > 0);
    return 0;
  }
  for (const std::string& token : tokens) Check(token.size() <= line.size() * 8 + 8);
  if (line.find_first_of("\"\\$#") == std::string_view::npos) Check(tokens == SplitAtBlanks(line));
  return 0;
}
