// Running programs of the build as a user would, and reading what they print.
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace entry_test {

// The standard output of `command`, and its exit status in `status`.
inline std::string Run(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return output;
  }
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), n);
  status = pclose(pipe);
  return output;
}

inline const std::string kModule = std::string(MX_LIB_DIR) + "/libarticlemedia.so";

}  // namespace entry_test
