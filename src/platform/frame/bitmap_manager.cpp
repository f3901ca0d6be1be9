/*
 * Finds a bitmap's file by name, loads it and tells the observer. load_bitmap checks the name,
 * then tries the button set's folder before the main one; both attempts go through LoadFile, which
 * gives null for a file that is missing, refused or unreadable.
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

// Kept inside a function so that it is constructed on first use, whatever the order in which other
// statics are initialised.
ZBitmapManager::LoadObserver& Observer() {
  static ZBitmapManager::LoadObserver observer;
  return observer;
}

std::unique_ptr<TDib> LoadFile(const std::filesystem::path& path) {
  // With an error code the check does not throw on a path it cannot examine; such a path counts as
  // no file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  if (ConfinedPath(path.string(), "ZBitmapManager::load_bitmap").empty()) return nullptr;
  auto dib = std::make_unique<TDib>(path.c_str());
  if (!dib->IsOK()) return nullptr;
  if (Observer()) Observer()(path.string());
  return dib;
}

}  // namespace

TDib* ZBitmapManager::load_bitmap(const char* name, const char* set) {
  if (!name || !IsPlainName(name)) return nullptr;
  const std::filesystem::path folder = std::filesystem::path(ContentFolder()) / "bitmaps";
  if (set && IsPlainName(set)) {
    // A set's file that exists but fails to load also falls through to the main folder.
    if (auto dib = LoadFile(folder / set / name)) return dib.release();
  }
  return LoadFile(folder / name).release();
}

ZBitmapManager::LoadObserver ZBitmapManager::SetLoadObserver(LoadObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

std::unique_ptr<TDib> ZBitmapManager::LoadButtonBitmap(const char* name) {
  const ZProfile profile;
  return std::unique_ptr<TDib>(load_bitmap(name, profile.Get("BMPSetNames", "Buttons", "")));
}
