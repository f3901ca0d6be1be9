/*
 * Holds one content for the whole process. Both setters trace first, then go through Put, which
 * replaces text and picture together and tells the observer; Text and Picture read that same
 * content.
 */
#include "clipboard.h"

#include <utility>

#include "../gdi/png.h"
#include "../win/trace_lines.h"

namespace clipboard {
namespace {

Content& Held() {
  static Content content;
  return content;
}

Observer& Installed() {
  static Observer observer;
  return observer;
}

void Put(Content content) {
  Held() = std::move(content);
  // Called through a copy, so an observer that installs another one meanwhile is not destroyed
  // while it runs.
  if (const Observer observer = Installed()) observer(Held());
}

}  // namespace

void SetText(std::string_view text) {
  trace::Clipboard(text);
  // The empty picture drops one left from an earlier copy.
  Put({std::string(text), {}});
}

void SetTextAndPicture(std::string_view text, const Surface& picture) {
  trace::Clipboard(text);
  trace::ClipboardPicture(picture.Width(), picture.Height());
  Put({std::string(text), PngBytes(picture, picture.Bounds())});
}

Observer SetObserver(Observer observer) { return std::exchange(Installed(), std::move(observer)); }

const std::string& Text() { return Held().Text; }

const std::string& Picture() { return Held().Png; }

}  // namespace clipboard
