/*
 * Rebuilds a text file in memory with a new first line and swaps the result in whole, sending any
 * read or write failure through one reporting helper.
 */
#include "print_header.h"

#include <string_view>

#include "platform/settings/atomic_file.h"
#include "platform/settings/reporter.h"

namespace {

constexpr int kHeaderLines = 3;

void Report(const std::string& reason) {
  reporter(("The print header could not be written: " + reason).c_str(), "ReplaceFirstHeaderLine",
           ZRF_ERROR, "print_header", __LINE__);
}

}  // namespace

bool ReplaceFirstHeaderLine(const std::string& fileName, const std::string& firstLine) {
  std::string error;
  const std::optional<std::string> old = settings::ReadWholeFile(fileName, error);
  if (!old) {
    Report(error);
    return false;
  }
  const std::string_view text = *old;
  std::string stamped;
  std::size_t at = 0;
  for (int line = 0; line < kHeaderLines; ++line) {
    // With no line feed left, find gives npos, and min turns that into the text's size, so an
    // unterminated last line is still read whole.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view read = text.substr(at, end - at);
    if (line == 0) {
      stamped += firstLine;
      if (!read.empty() && read.back() == '\r') stamped += '\r';
    } else {
      stamped += read;
    }
    stamped += '\n';
    // Held at the size, since substr throws for a start beyond it; the remaining turns then read
    // empty lines.
    at = std::min(end + 1, text.size());
  }
  stamped += text.substr(at);
  if (!settings::ReplaceFile(fileName, stamped, error)) {
    Report(error);
    return false;
  }
  return true;
}
