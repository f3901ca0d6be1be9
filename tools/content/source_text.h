// Reading the tool's text sources: lines with their numbers, and errors that name the place.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SourceLine {
  int number = 0;    // 1-based
  std::string text;  // without the line end
};

// Throws SourceError when the file cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::string& path);

// "FILE:LINE: message", or "FILE: message" for line 0.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message);
};

std::string_view Trim(std::string_view text);
// A blank line or one whose first non-blank character is '#'.
bool IsBlankOrComment(std::string_view text);
