/*
 * Builds a trace sink that writes to a stream, which must stay open as long as the sink is used.
 */
#include "trace_output.h"

trace::Sink LinesTo(std::FILE* out) {
  return [out](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
  };
}
