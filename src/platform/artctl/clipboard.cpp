#include "clipboard.h"

#include <utility>

#include "../win/trace_lines.h"

namespace clipboard {
namespace {

std::string& Held() {
  static std::string text;
  return text;
}

Observer& Installed() {
  static Observer observer;
  return observer;
}

}  // namespace

void SetText(std::string_view text) {
  Held() = std::string(text);
  trace::Clipboard(text);
  if (const Observer observer = Installed()) observer(Held());
}

Observer SetObserver(Observer observer) { return std::exchange(Installed(), std::move(observer)); }

const std::string& Text() { return Held(); }

}  // namespace clipboard
