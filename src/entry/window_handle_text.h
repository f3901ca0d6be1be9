// A window handle as command strings carry it: written in decimal ("%d") and read back the way
// "%d" reads it.
#pragma once

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/win/wintypes.h"

// The handle at the start of the text (blanks and a sign allowed before the digits), or 0 when
// no number is there or it does not fit an int.
inline HWND ReadWindowHandle(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<HWND>(static_cast<std::uint32_t>(value));
}
