#include "clipboard.h"

#include "../win/trace.h"

namespace clipboard {
namespace {

std::string& Held() {
  static std::string text;
  return text;
}

}  // namespace

void SetText(std::string_view text) {
  Held() = std::string(text);
  trace::Line("clipboard " + trace::Quote(text));
}

const std::string& Text() { return Held(); }

}  // namespace clipboard
