// An article's print header file: a text file whose first three lines head every printed copy
// of the article. Before each print its first line is rewritten with the user's name.
#pragma once

#include <string>

// Replaces the file's first line by `firstLine`; the second and third lines and everything
// after them stay as they were, byte for byte, whatever their lengths (a line that ends in a
// carriage return and line feed keeps both, the first line too). Missing lines become empty
// ones, so that the file holds three lines at least; a file that does not exist is made so.
// The file is replaced whole (written beside it, then renamed over it), so that a crash or a
// full disk leaves the old file. False, and reported, when it cannot be read or replaced.
bool ReplaceFirstHeaderLine(const std::string& fileName, const std::string& firstLine);
