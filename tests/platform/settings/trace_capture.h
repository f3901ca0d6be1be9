// Collects the trace lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "win/trace.h"

class TraceCapture {
 public:
  // Lines is declared ahead of Previous, so it exists before the sink that appends to it is
  // installed.
  TraceCapture()
      : Previous(trace::SetSink([this](std::string_view line) { Lines.emplace_back(line); })) {}
  ~TraceCapture() { trace::SetSink(Previous); }
  // The sink holds the address of this object, so it must not be copied.
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<std::string> Lines;

 private:
  trace::Sink Previous;
};
