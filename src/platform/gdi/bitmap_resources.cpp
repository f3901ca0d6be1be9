/*
 * Keeps one map for the whole program, keyed by module and case-folded name. Registering and
 * finding fold names alike, so "Logo" is found as "LOGO".
 */
#include "bitmap_resources.h"

#include <map>
#include <utility>

#include "../base/case_fold.h"

namespace {

using Key = std::pair<HINSTANCE, std::string>;

std::map<Key, std::shared_ptr<const std::vector<unsigned char>>>& Resources() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::map<Key, std::shared_ptr<const std::vector<unsigned char>>> resources;
  return resources;
}

}  // namespace

void RegisterBitmapResource(HINSTANCE module, const std::string& name,
                            std::vector<unsigned char> bmpBytes) {
  // Replacing an entry leaves the old bytes alive for whoever still holds them.
  Resources()[{module, base::FoldCase(name)}] =
      std::make_shared<const std::vector<unsigned char>>(std::move(bmpBytes));
}

void UnregisterBitmapResources(HINSTANCE module) {
  std::erase_if(Resources(), [module](const auto& entry) { return entry.first.first == module; });
}

std::shared_ptr<const std::vector<unsigned char>> FindBitmapResource(HINSTANCE module,
                                                                     const std::string& name) {
  const auto it = Resources().find({module, base::FoldCase(name)});
  return it == Resources().end() ? nullptr : it->second;
}
