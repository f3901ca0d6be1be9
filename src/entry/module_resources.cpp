/*
 * Feeds the bitmap and cursor tables built into the binary to two registries under one instance
 * handle, and clears both for that handle again.
 */
#include "module_resources.h"

#include "gdi/bitmap_resources.h"
#include "module_resource_data.h"
#include "win/cursor.h"

void RegisterModuleResources(HINSTANCE instance) {
  for (const module_resources::BitmapData& bitmap : module_resources::Bitmaps)
    RegisterBitmapResource(instance, bitmap.Name, {bitmap.Bmp.begin(), bitmap.Bmp.end()});
  for (const module_resources::CursorData& data : module_resources::Cursors) {
    win::Cursor cursor;
    cursor.Name = data.Name;
    cursor.Width = data.Width;
    cursor.Height = data.Height;
    cursor.HotSpot = {data.HotSpotX, data.HotSpotY};
    // Each byte is cast straight to Pixel, so that enumeration must number its values as the data
    // does.
    for (unsigned char pixel : data.Pixels)
      cursor.Pixels.push_back(static_cast<win::Cursor::Pixel>(pixel));
    win::RegisterCursor(instance, data.Name, std::move(cursor));
  }
}

void UnregisterModuleResources(HINSTANCE instance) {
  UnregisterBitmapResources(instance);
  win::UnregisterCursors(instance);
}
