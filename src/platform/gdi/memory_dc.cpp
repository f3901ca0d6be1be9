/*
 * Each constructor starts from a new 1 x 1 surface; the bitmap one then selects its bitmap.
 */
#include "memory_dc.h"

#include <memory>

TMemoryDC::TMemoryDC() { SetHandle(new gdi::DeviceContext(std::make_shared<Surface>(1, 1)), true); }

TMemoryDC::TMemoryDC(TDC&) : TMemoryDC() {}

TMemoryDC::TMemoryDC(TBitmap& bitmap) : TMemoryDC() { SelectObject(bitmap); }
