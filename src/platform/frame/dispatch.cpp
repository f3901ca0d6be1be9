#include "dispatch.h"

#include <string>
#include <utility>

#include "../win/trace_lines.h"

namespace {

DispatchHandler& Handler() {
  static DispatchHandler handler;
  return handler;
}

}  // namespace

DispatchHandler SetDispatchHandler(DispatchHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void Dispatch(const char* command) {
  // The handler may dispatch again or replace itself while it runs: work on copies.
  const std::string text = command ? command : "";
  trace::Dispatch(text);
  const DispatchHandler handler = Handler();
  if (handler) handler(text.c_str());
}
