// Writing bytes to an open file whole: write() may take fewer bytes than it is given, or be
// interrupted by a signal, and is then called again for the rest.
#pragma once

#include <string_view>

namespace base {

// False when a write fails, with errno saying why (EIO when the file takes no more bytes).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace base
