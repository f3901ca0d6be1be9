/*
 * Passes a report to the trace with its line breaks intact, then prints it to standard error
 * flattened by OneLine, with the severity as a word in front.
 */
#include "reporter.h"

#include <cstdio>
#include <string>

#include "win/trace_lines.h"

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
  // Reached only when the flag holds a number outside the enumerators.
  return "report";
}

// The text on one line: its line breaks become " / ".
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += " / ";
    } else if (c != '\r') {
      // Dropping '\r' lets a "\r\n" pair give a single " / ".
      line += c;
    }
  }
  return line;
}

}  // namespace

void reporter(const char* text, const char* where, ZEReporterFlag flag, const char* file,
              int line) {
  const std::string message = text ? text : "";
  const std::string function = where ? where : "";
  const std::string unit = file ? file : "";
  trace::Report(message, function, static_cast<int>(flag), unit, line);
  std::fprintf(stderr, "%s in %s (%s, line %d): %s\n", Severity(flag), function.c_str(),
               unit.c_str(), line, OneLine(message).c_str());
}
