// An argument for a command line run by the shell: in single quotes, with each quote inside
// written as '\'' so that the shell reads it back unchanged.
#pragma once

#include <string>

inline std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
