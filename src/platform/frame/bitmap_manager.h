// ZBitmapManager: the named bitmaps of the reference work, loaded from the bitmaps folder of
// the content folder (the settings library's ContentFolder()).
//
// A button set is a subfolder of the bitmaps folder holding another look of the buttons
// (bitmaps/classic/ ...). A bitmap is looked for in the set's subfolder first; when the set has
// no file of that name, the main bitmaps folder's file is used, so that a set need only hold
// the bitmaps it changes.
//
// Each file is decoded once and kept (ZBitmapCache, bitmap_cache.h, says for how long). A named
// bitmap is a button, a frame or a dialog's background of the module's windows, the largest of
// which is 640 x 360: a file that claims more than kNamedBitmapBudget is refused unread, as is
// one whose pixels could not be described by its bytes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../gdi/dib.h"
#include "bitmap_cache.h"

inline constexpr gdi::PictureBudget kNamedBitmapBudget{
    1024, 1024 * 1024, "far larger than a button, a frame or a dialog needs (1024 x 1024 at most)"};

class ZBitmapManager {
 public:
  // A new bitmap that the caller deletes, or null when there is no readable BMP file of that
  // name. `set` null or empty means the main folder. A name holding a path separator or ".."
  // is refused (null); a set name holding one is not used (the main folder is).
  static TDib* load_bitmap(const char* name, const char* set);
  // The bitmap of that name from the main folder as decoded, shared by every window drawn
  // from it; null as for load_bitmap.
  static std::shared_ptr<const ZNamedBitmap> Bitmap(const char* name);
  // The same from the button set the profile chooses ("BMPSetNames"/"Buttons").
  static std::shared_ptr<const ZNamedBitmap> ButtonBitmap(const char* name);

  // What loading the bitmap file at `path` would say ("" when it loads): the rule that the
  // content check applies to named bitmaps.
  static std::string FileProblem(const std::string& path);

  // Told of every bitmap handed out, with its file's path, as it is handed out: a tool or a
  // test can see which bitmaps are loaded and when. Returns the observer it replaces; an empty
  // one (the start) observes nothing.
  using LoadObserver = std::function<void(const std::string& file)>;
  static LoadObserver SetLoadObserver(LoadObserver observer);
  // Told of every bitmap file read and decoded (a bitmap the cache holds is not read again).
  static LoadObserver SetDecodeObserver(LoadObserver observer);
};
