// The clipboard: it holds one text at a time, and beside a text copied from a picture or a map
// the picture itself (as the bytes of a PNG file). Every text put there is traced as
// `clipboard "TEXT"`, and a picture beside it as `clipboard-picture WIDTH HEIGHT`, so that a run
// shows what a user would paste.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "../gdi/surface.h"

namespace clipboard {

// What was put there last.
struct Content {
  std::string Text;
  std::string Png;  // empty: no picture
};

void SetText(std::string_view text);
// A text with a picture beside it.
void SetTextAndPicture(std::string_view text, const Surface& picture);
// The text last put there (empty at start).
const std::string& Text();
// The picture put there with it, as PNG bytes; empty when the text came alone.
const std::string& Picture();

// Told of each content put there, after its trace lines (the interactive host puts it on the
// desktop's clipboard as well). Returns the observer installed before (empty: none).
using Observer = std::function<void(const Content& content)>;
Observer SetObserver(Observer observer);

}  // namespace clipboard
