// The clipboard: it holds one text at a time. Every text put there is traced as
// `clipboard "TEXT"`, so that a run shows what a user would paste.
#pragma once

#include <string>
#include <string_view>

namespace clipboard {

void SetText(std::string_view text);
// The text last put there (empty at start).
const std::string& Text();

}  // namespace clipboard
