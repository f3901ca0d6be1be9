// Lines of tab-separated fields, as the host's own files keep them (bookmarks, the history): a
// tab, a line break or a backslash inside a field is written \t, \n or \\, so that every record
// stays on one line and every field whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields joined by tabs, each escaped; no line end.
std::string JoinFields(const std::vector<std::string>& fields);
// The fields of a line (without its line end); false when it holds a backslash that starts no
// escape.
bool SplitFields(std::string_view line, std::vector<std::string>& fields);
