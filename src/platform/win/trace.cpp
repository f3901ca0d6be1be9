#include "trace.h"

#include <utility>

namespace trace {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

bool Enabled() { return static_cast<bool>(CurrentSink()); }

void Line(std::string_view line) {
  // A copy, so that a sink may replace itself while it writes.
  if (const Sink sink = CurrentSink()) sink(line);
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':  // a lone carriage return would break the line as well
        quoted += "\\r";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace trace
