/*
 * Turns a bitmap name into a decoded bitmap shared through one cache. The three loaders all go
 * through Load, which vets the name and picks the folder, then LoadFile, which asks the cache and
 * tells the observers. The cache and both observers live as long as the program and serve every
 * caller.
 */
#include "bitmap_manager.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "../settings/cd_path.h"
#include "../settings/profile.h"

namespace {

// A plain file or folder name: nothing that could lead out of the bitmaps folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// A function-local static is built at first use, so a caller that runs during static
// initialisation still finds it ready.
ZBitmapManager::LoadObserver& Observer() {
  static ZBitmapManager::LoadObserver observer;
  return observer;
}

ZBitmapManager::LoadObserver& DecodeObserver() {
  static ZBitmapManager::LoadObserver observer;
  return observer;
}

ZBitmapCache& Cache() {
  static ZBitmapCache cache;
  return cache;
}

// A file of the bitmaps folder may be read when it lies where it seems to.
bool MayRead(const std::filesystem::path& path) {
  return !ConfinedPath(path.string(), "ZBitmapManager::load_bitmap").empty();
}

// A bitmap that comes from the cache leaves `decoded` false and reaches only the load observer; a
// failed load reaches neither.
std::shared_ptr<const ZNamedBitmap> LoadFile(const std::filesystem::path& path) {
  bool decoded = false;
  auto bitmap = Cache().Find(path, kNamedBitmapBudget, MayRead, decoded);
  if (!bitmap) return nullptr;
  if (decoded && DecodeObserver()) DecodeObserver()(path.string());
  if (Observer()) Observer()(path.string());
  return bitmap;
}

// With name "ok.bmp" and set "classic" this tries bitmaps/classic/ok.bmp, then bitmaps/ok.bmp. The
// second try follows any failure of the first, not just a missing file. Both pointers are tested
// for null before IsPlainName, because a string_view cannot be built from null.
std::shared_ptr<const ZNamedBitmap> Load(const char* name, const char* set) {
  if (!name || !IsPlainName(name)) return nullptr;
  const std::filesystem::path folder = std::filesystem::path(ContentFolder()) / "bitmaps";
  if (set && IsPlainName(set)) {
    if (auto bitmap = LoadFile(folder / set / name)) return bitmap;
  }
  return LoadFile(folder / name);
}

}  // namespace

TDib* ZBitmapManager::load_bitmap(const char* name, const char* set) {
  const auto bitmap = Load(name, set);
  return bitmap ? new TDib(bitmap->Dib()) : nullptr;
}

std::shared_ptr<const ZNamedBitmap> ZBitmapManager::Bitmap(const char* name) {
  return Load(name, nullptr);
}

std::shared_ptr<const ZNamedBitmap> ZBitmapManager::ButtonBitmap(const char* name) {
  const ZProfile profile;
  return Load(name, profile.Get("BMPSetNames", "Buttons", ""));
}

std::string ZBitmapManager::FileProblem(const std::string& path) {
  return DibFileProblem(path.c_str(), kNamedBitmapBudget);
}

// The replaced observer goes back to the caller, who can reinstall it when done.
ZBitmapManager::LoadObserver ZBitmapManager::SetLoadObserver(LoadObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

ZBitmapManager::LoadObserver ZBitmapManager::SetDecodeObserver(LoadObserver observer) {
  return std::exchange(DecodeObserver(), std::move(observer));
}
