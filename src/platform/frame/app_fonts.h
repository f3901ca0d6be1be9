// The application fonts that the frame library keeps for the life of the process, by number.
#pragma once

#include "../gdi/font.h"

// Any int is a value of the type, so a number the library does not know can be asked about.
enum APP_FONTS : int {
  APP_FONT_MEDIA_MENU = 4,  // the lines of the media menu
  APP_FONT_YEAR_EDIT = 5,   // the year field of the go-to-year dialog
};

// The library's font of that number, never to be deleted by the caller; null for a number the
// library has no font for.
TFont* GetAppFont(APP_FONTS font);
inline TFont* GetAppFont(int font) { return GetAppFont(static_cast<APP_FONTS>(font)); }
