// The memory a benchmark's process holds, as the kernel counts it.
#pragma once

#include <cstdio>

// Resident pages of the process now, in KiB.
inline long ResidentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}
