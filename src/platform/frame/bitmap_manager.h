// ZBitmapManager: the named bitmaps of the reference work, loaded from the bitmaps folder of
// the content folder (the settings library's ContentFolder()).
//
// A button set is a subfolder of the bitmaps folder holding another look of the buttons
// (bitmaps/classic/ ...). A bitmap is looked for in the set's subfolder first; when the set has
// no file of that name, the main bitmaps folder's file is used, so that a set need only hold
// the bitmaps it changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../gdi/dib.h"

class ZBitmapManager {
 public:
  // A new bitmap that the caller deletes, or null when there is no readable BMP file of that
  // name. `set` null or empty means the main folder. A name holding a path separator or ".."
  // is refused (null); a set name holding one is not used (the main folder is).
  static TDib* load_bitmap(const char* name, const char* set);
  // load_bitmap with the button set the profile chooses ("BMPSetNames"/"Buttons").
  static std::unique_ptr<TDib> LoadButtonBitmap(const char* name);

  // Told of every bitmap loaded, with its file's path, as it is loaded: a tool or a test can
  // see which bitmaps are read and when. Returns the observer it replaces; an empty one (the
  // start) observes nothing.
  using LoadObserver = std::function<void(const std::string& file)>;
  static LoadObserver SetLoadObserver(LoadObserver observer);
};
