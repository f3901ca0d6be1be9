/*
 * Sends each report to two places: the trace gets the message with its numeric flag, and standard
 * error gets a severity word and the message folded onto one line.
 */
#include "reporter.h"

#include <cstdio>
#include <string>

#include "win/trace.h"

namespace {

const char* Severity(ZEReporterFlag flag) {
  switch (flag) {
    case ZRF_INFO:
      return "note";
    case ZRF_WARNING:
      return "warning";
    case ZRF_ERROR:
      return "error";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "report";
}

// The text on one line: its line breaks become " / ".
std::string OneLine(const std::string& text) {
  // Dropping '\r' makes "a\r\nb" come out as "a / b", with a single separator.
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += " / ";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

}  // namespace

void reporter(const char* text, const char* where, ZEReporterFlag flag, const char* file,
              int line) {
  // Building a std::string from a null pointer is undefined, hence the substitution.
  const std::string message = text ? text : "";
  const std::string function = where ? where : "";
  const std::string unit = file ? file : "";
  trace::Line("report " + trace::Quote(message) + " where=" + trace::Quote(function) +
              " flag=" + std::to_string(static_cast<int>(flag)) + " file=" + trace::Quote(unit) +
              " line=" + std::to_string(line));
  std::fprintf(stderr, "%s in %s (%s, line %d): %s\n", Severity(flag), function.c_str(),
               unit.c_str(), line, OneLine(message).c_str());
}
