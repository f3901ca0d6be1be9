// ZHourGlass: the wait cursor shows while any ZHourGlass lives, however they nest; when the
// last one goes, the cursor shown before the first returns.
#pragma once

#include "win/wintypes.h"

class ZHourGlass {
 public:
  ZHourGlass();
  ~ZHourGlass();
  ZHourGlass(const ZHourGlass&) = delete;
  ZHourGlass& operator=(const ZHourGlass&) = delete;
};
