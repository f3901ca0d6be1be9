// ZBitmapCache: the named bitmaps as decoded, each file read and decoded once for every window
// that shows it. A bitmap's forms are made from its file the first time one is asked for: the
// DIB that ZBitmapManager::load_bitmap hands out copies of, its pixels as a device bitmap (a
// button's face), and those pixels with the key colour taken out and the mask of where it was
// (a window drawn from it, MxTransparentWindow). Windows draw from them and never on them.
//
// The owner is ZBitmapManager, which keeps one cache for the process. An entry holds while its
// file stays as it was: each lookup compares the file's stamp (device, inode, size, change and
// modification times) with the one it was read with and reads the file again when they differ,
// so that a bitmap rewritten under a running host is shown as it now is. The whole cache is
// dropped when the content folder changes, so it holds only the bitmaps of one content folder.
// It is used on the window system's thread only.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "../gdi/bitmap.h"
#include "../gdi/dib.h"
#include "../gdi/picture_budget.h"

// A named bitmap's pixels without the key colour (black there) and the mask of where it was
// (white there, black elsewhere; null when the bitmap has no key-coloured pixel).
struct ZKeyedBitmap {
  std::shared_ptr<TBitmap> Image;
  std::shared_ptr<TBitmap> Mask;
};

class ZNamedBitmap {
 public:
  explicit ZNamedBitmap(TDib dib);

  const TDib& Dib() const { return Decoded; }
  // The pixels as a device bitmap: a source to blit from.
  const std::shared_ptr<TBitmap>& Pixels() const { return Device; }
  // The pixels keyed by `key`, made when first asked for.
  const ZKeyedBitmap& Keyed(TColor key) const;

 private:
  TDib Decoded;
  std::shared_ptr<TBitmap> Device;
  mutable std::unique_ptr<ZKeyedBitmap> KeyedForm;
};

class ZBitmapCache {
 public:
  // The bitmap of `file`, or null when it is no regular file or does not load; `decoded` tells
  // whether it was read from its file for this call. Before the file is read, `mayRead(file)`
  // is asked whether it may be (a bitmap held as its file stands needs no asking); a file
  // beyond the budget is refused unread.
  std::shared_ptr<const ZNamedBitmap> Find(
      const std::filesystem::path& file, const gdi::PictureBudget& budget,
      const std::function<bool(const std::filesystem::path&)>& mayRead, bool& decoded);

 private:
  struct Stamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};
    bool operator==(const Stamp& other) const;
  };
  struct Entry {
    Stamp Read;
    std::shared_ptr<const ZNamedBitmap> Bitmap;
  };
  static bool StampOf(const std::filesystem::path& file, Stamp& stamp);
  // Drops everything when the content folder is no longer the one the entries came from.
  void FollowContentFolder();

  std::string Folder;
  std::unordered_map<std::string, Entry> Entries;
};
