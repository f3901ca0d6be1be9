#include "media_location.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "../settings/cd_path.h"
#include "article_library.h"
#include "media_header.h"
#include "media_item.h"

namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

ZMediaLocation* LocatePackItem(const std::string& id) {
  const std::shared_ptr<const content::MediaPack> pack = content::ContentMediaPack();
  const std::int32_t offset = pack->FindOffset(id);
  if (offset < 0) return nullptr;
  auto* location = new ZMediaLocation;
  location->DataFile = pack->File();
  location->Offset = offset;
  location->Directory = content::ContentRoot();
  content::MediaHeader header;
  if (pack->ReadHeader(offset, header)) {
    location->MediaType = header.Type;
    // The folder of the external files as named: whoever opens a file in it confines the file
    // itself (the settings library's replaceCDPath and ConfinedPath).
    if (!header.Directory.empty()) {
      location->Directory = WithSeparator(content::ContentRoot() + header.Directory);
    }
  }
  return location;
}

}  // namespace

bool ZMediaLocation::operator==(const ZMediaLocation& other) const {
  return DataFile == other.DataFile && Offset == other.Offset;
}

ZMediaLocation* locateMedia(ZCmdLine& command) {
  std::string id;
  if (command.GetValue("id", id) && !id.empty()) return LocatePackItem(id);
  const content::SharedArticle article = content::FindArticle(command);
  if (!article) return nullptr;
  auto* location = new ZMediaLocation;
  // An article's place in its file: 0 for a file of its own, where its text begins in a bundle.
  location->DataFile = article->SourceFile;
  location->Offset = static_cast<std::int32_t>(
      std::min<std::size_t>(article->SourceOffset, std::numeric_limits<std::int32_t>::max()));
  location->Directory =
      WithSeparator(std::filesystem::path(article->SourceFile).parent_path().string());
  location->MediaType = "ART";
  return location;
}
