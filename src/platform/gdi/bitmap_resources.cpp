/*
 * Keeps one process-wide map from module and lower-cased name to shared BMP bytes, which
 * registering fills and finding reads.
 */
#include "bitmap_resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace {

// tolower needs a value in the unsigned char range, hence the lambda's parameter type.
std::string Folded(const std::string& name) {
  std::string folded = name;
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

using Key = std::pair<HINSTANCE, std::string>;

// Built on first use, so registering also works during static initialisation.
std::map<Key, std::shared_ptr<const std::vector<unsigned char>>>& Resources() {
  static std::map<Key, std::shared_ptr<const std::vector<unsigned char>>> resources;
  return resources;
}

}  // namespace

void RegisterBitmapResource(HINSTANCE module, const std::string& name,
                            std::vector<unsigned char> bmpBytes) {
  // Replacing an entry leaves the old bytes alive for callers that still hold them.
  Resources()[{module, Folded(name)}] =
      std::make_shared<const std::vector<unsigned char>>(std::move(bmpBytes));
}

void UnregisterBitmapResources(HINSTANCE module) {
  std::erase_if(Resources(), [module](const auto& entry) { return entry.first.first == module; });
}

std::shared_ptr<const std::vector<unsigned char>> FindBitmapResource(HINSTANCE module,
                                                                     const std::string& name) {
  const auto it = Resources().find({module, Folded(name)});
  return it == Resources().end() ? nullptr : it->second;
}
