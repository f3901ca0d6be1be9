// The clipboard: it holds one text at a time. Every text put there is traced as
// `clipboard "TEXT"`, so that a run shows what a user would paste.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace clipboard {

void SetText(std::string_view text);
// The text last put there (empty at start).
const std::string& Text();

// Told of each text put there, after its trace line (the interactive host puts it on the
// desktop's clipboard as well). Returns the observer installed before (empty: none).
using Observer = std::function<void(const std::string& text)>;
Observer SetObserver(Observer observer);

}  // namespace clipboard
