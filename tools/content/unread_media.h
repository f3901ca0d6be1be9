// The media files of a built content folder that will not be shown or played, judged by the
// readers that the viewers and the content check use, so that the build knows every format
// they know.
#pragma once

#include <string>
#include <vector>

#include "catalog.h"

struct UnreadMedia {
  int Line = 0;         // of the catalogue: the item's file: or external: line
  std::string Message;  // "pictures/x.png of [id] will not be shown: not a BMP file"
};

// Every file of every item of the catalogue, as the build wrote it into `contentFolder`.
std::vector<UnreadMedia> FindUnreadMedia(const std::vector<CatalogItem>& items,
                                         const std::string& contentFolder);
