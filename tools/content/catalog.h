// The media catalogue: a text file with one block per media item,
//   [ITEM-ID]
//   type: PIC
//   file: pictures/river.bmp
//   caption: ...
// (docs/content.md lists the keys), and the media pack built from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CatalogItem {
  int line = 0;  // of the catalogue, where the item's block starts
  std::string id;
  std::string type;
  std::string caption;
  bool hasCaption = false;
  std::string credit;
  bool hasCredit = false;
  std::string external;
  std::string directory;
  std::vector<std::string> files;
  std::vector<int> fileLines;  // the line of each file
  int externalLine = 0;
  std::string article;
  std::string rate;
};

// Throws SourceError naming the line for anything the pack could not hold or the reader
// would refuse: an unknown key or media type, a repeated id or key, a path that leaves the
// content folder, an external name with a folder or an extension, a text over 65535 bytes, a
// zero byte.
std::vector<CatalogItem> ParseCatalog(const std::string& path);

std::vector<std::uint8_t> BuildMediaPack(const std::vector<CatalogItem>& items);
