// The trace: one line per event, written by the platform at the moment the event happens.
// The host program decides where the lines go (standard output for a scenario run).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trace {

using Sink = std::function<void(std::string_view line)>;

// Installs the sink and returns the previous one; an empty sink drops every line.
Sink SetSink(Sink sink);
bool Enabled();
void Line(std::string_view line);

// A text in double quotes with ", \ and line breaks escaped: "a \"b\"\n".
std::string Quote(std::string_view text);

}  // namespace trace
