// The application's colours for the platform's system-colour indexes (5 window background,
// 8 window text, 13 highlight, 14 highlighted text, and the others of the standard list).
#pragma once

#include "gdi/color.h"

// Black for an index outside the list.
TColor GetAppSysColor(int index);
