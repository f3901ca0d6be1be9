/*
 * The live objects share a count: the first saves the cursor, the last restores it.
 */
#include "hour_glass.h"

#include "win/cursor.h"

namespace {

int living = 0;
HCURSOR before = nullptr;

}  // namespace

ZHourGlass::ZHourGlass() {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  if (living++ == 0) before = previous;
}

ZHourGlass::~ZHourGlass() {
  if (--living == 0) SetCursor(before);
}
