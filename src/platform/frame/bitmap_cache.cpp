/*
 * Decodes bitmap files and keeps the results for later lookups, each checked against the file's
 * present stamp. Find returns a shared ZNamedBitmap, which makes its device bitmap at once and its
 * keyed form on the first request. Because the pointers are shared, a window can go on drawing
 * from a bitmap whose entry has been dropped or replaced.
 */
#include "bitmap_cache.h"

#include "../settings/cd_path.h"

// Device is made from Decoded, since dib has been moved from by then; this relies on Decoded being
// declared first.
ZNamedBitmap::ZNamedBitmap(TDib dib)
    : Decoded(std::move(dib)), Device(std::make_shared<TBitmap>(Decoded)) {}

const ZKeyedBitmap& ZNamedBitmap::Keyed(TColor key) const {
  if (KeyedForm) return *KeyedForm;
  constexpr Surface::Pixel kBlack = 0x000000, kWhite = 0xFFFFFF;
  const Surface::Pixel keyPixel = Surface::FromColor(key);
  const Surface& pixels = Device->GetSurface();
  auto image = std::make_shared<TBitmap>(pixels.Width(), pixels.Height());
  Surface mask(pixels.Width(), pixels.Height(), kBlack);
  bool keyed = false;
  for (int y = 0; y < pixels.Height(); ++y) {
    const Surface::Pixel* from = pixels.Row(y);
    Surface::Pixel* to = image->GetSurface().Row(y);
    Surface::Pixel* where = mask.Row(y);
    for (int x = 0; x < pixels.Width(); ++x) {
      const bool isKey = from[x] == keyPixel;
      // With a red key, a row of red, blue, red gives black, blue, black in the image and white,
      // black, white in the mask.
      to[x] = isKey ? kBlack : from[x];
      if (isKey) where[x] = kWhite;
      keyed |= isKey;
    }
  }
  KeyedForm = std::make_unique<ZKeyedBitmap>();
  KeyedForm->Image = std::move(image);
  if (keyed) {
    KeyedForm->Mask = std::make_shared<TBitmap>(mask.Width(), mask.Height());
    KeyedForm->Mask->GetSurface() = std::move(mask);
  }
  return *KeyedForm;
}

// The nanoseconds tell apart two writes within one second that leave the size the same.
bool ZBitmapCache::Stamp::operator==(const Stamp& other) const {
  return Device == other.Device && Inode == other.Inode && Size == other.Size &&
         Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec &&
         Changed.tv_sec == other.Changed.tv_sec && Changed.tv_nsec == other.Changed.tv_nsec;
}

bool ZBitmapCache::StampOf(const std::filesystem::path& file, Stamp& stamp) {
  struct stat status;
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  stamp = {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  return true;
}

void ZBitmapCache::FollowContentFolder() {
  if (Folder == ContentFolder()) return;
  Entries.clear();
  Folder = ContentFolder();
}

std::shared_ptr<const ZNamedBitmap> ZBitmapCache::Find(
    const std::filesystem::path& file, const gdi::PictureBudget& budget,
    const std::function<bool(const std::filesystem::path&)>& mayRead, bool& decoded) {
  decoded = false;
  FollowContentFolder();
  Stamp now;
  // The stamp is taken before the file is read. If the file is rewritten during the read, the
  // entry carries the older stamp and the next lookup reads it again.
  if (!StampOf(file, now)) return nullptr;
  const auto held = Entries.find(file.string());
  if (held != Entries.end() && held->second.Read == now) return held->second.Bitmap;
  // The stale entry goes first, so a refusal or a failed load below leaves no old bitmap behind.
  if (held != Entries.end()) Entries.erase(held);
  if (!mayRead(file)) return nullptr;
  TDib dib(file.c_str(), budget);
  if (!dib.IsOK()) return nullptr;
  decoded = true;
  auto bitmap = std::make_shared<const ZNamedBitmap>(std::move(dib));
  Entries[file.string()] = {now, bitmap};
  return bitmap;
}
