// Splits one scenario line into tokens. Blanks separate tokens; a `#` at the start of a token
// begins a comment; double quotes hold blanks, with \" \\ \n and \$ as escapes; `$NAME`
// (a letter or underscore, then letters, digits and underscores) is replaced by the name's value
// wherever it stands. Throws ScenarioError on an unclosed quote, an unknown escape or an
// unknown name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using NameLookup = std::function<std::optional<std::string>(std::string_view name)>;

std::vector<std::string> SplitScenarioLine(std::string_view line, const NameLookup& names);
