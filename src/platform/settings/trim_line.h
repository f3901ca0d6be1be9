// The trimming of the lines that profile sections and keys, command strings and content files
// are read from.
#pragma once

#include <string_view>

namespace settings {

// The text without the blanks, tabs and carriage returns at either end.
constexpr std::string_view TrimLine(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace settings
