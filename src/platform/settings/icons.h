// The media icons shown beside item titles in the media menu: a picture per media type code,
// with a mask that is black where the icon's background is and white where its own pixels are.
#pragma once

#include "gdi/bitmap.h"
#include "gdi/dib.h"

struct ZIcon {
  TDib Image;    // 24 bits per pixel; the background is white
  TBitmap Mask;  // the same size as Image
};

// The icon of a media type code ("PIC", "VID", ...; compared exactly), or the generic icon for
// any other code or none. Icons are made once and belong to the library: callers never free
// them.
ZIcon* GetIcon(const char* typeCode, const char* unused);
