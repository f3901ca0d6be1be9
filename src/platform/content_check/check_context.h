// What the checks of one content folder share: the folder and its articles, the places of keys
// in the profile and in the copy of the media catalogue, the media items the articles use, and
// the faults found so far.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content_fault.h"
#include "keyed_lines.h"
#include "platform/content/article.h"
#include "platform/content/article_library.h"
#include "platform/content/media_header.h"
#include "platform/content/media_item.h"

namespace contentcheck {

// The copy of the media catalogue that `mxcontent build` leaves beside the pack, so that a
// fault of an item can name the line to change in the source.
inline constexpr const char* kCatalogueCopy = "media/catalog.txt";
inline constexpr const char* kProfile = "profile.ini";

struct CheckContext {
  // `profile` is the profile's path, `profileName` how faults name it.
  CheckContext(const std::filesystem::path& folder, const std::filesystem::path& profile,
               std::string profileName, content::ArticleSnapshot articles);

  std::filesystem::path Folder;
  std::filesystem::path ProfilePath;
  std::string ProfileName;
  KeyedLines Profile;
  KeyedLines Catalogue;
  // The articles as their files hold them (without their paragraphs, which nothing checks), and
  // the lookups among them.
  content::ArticleSnapshot Library;
  std::vector<content::SharedArticle> Articles;
  bool HasPack = false;
  // The media items that the articles' media lists name, by id in lower case.
  std::map<std::string, content::MediaItem> UsedItems;
  std::vector<Fault> Faults;
  // What the lookups below found, by what they were asked: a folder does not change while it
  // is checked, and many lines name the same article, item or profile key.
  std::unordered_map<std::string, bool> KnownArticles;
  std::map<std::string, std::optional<content::MediaItem>> KnownItems;
  mutable std::map<std::pair<std::string, std::string>, std::string> KnownProfileValues;
  std::shared_ptr<const content::MediaPack> Pack;  // taken the first time an item is looked up

  void Add(Severity level, std::string file, int line, std::string message);
  // A fault of the item `id`: at the line of its key (with that value, when one is given) or
  // of its block in the catalogue copy, or in the pack when the folder has no catalogue copy.
  void AddItemFault(const std::string& id, const char* key, const std::string& value,
                    std::string message);
  // A fault at the profile's line of the key.
  void AddProfileFault(const char* section, const char* key, std::string message);
  // Whether the work has the article that `command` names (as content::FindArticle reads it).
  bool HasArticle(const std::string& command);
  // The media item of the pack with the id that `reference` names (as content::FindMediaItem
  // reads it), none when there is no such item or its header is damaged.
  const std::optional<content::MediaItem>& MediaItemOf(const std::string& reference);
  // The content folder's media pack, as the module would find it.
  const content::MediaPack& MediaPack();
  // Why a reader would not read the file, as the host's rule says it: "leads out of the content
  // folder, to ...", "is a FIFO", "is a folder", ...; "" when it would be read, and when it is not
  // there at all.
  static std::string ReadRefusal(const std::filesystem::path& file);
  // The profile's value of the key, "" when it has none.
  std::string ProfileValue(const char* section, const char* key) const;
};

// The checks, in the order they run. Each adds what it finds to the context.
void CheckMediaLines(CheckContext& context);
void CheckUsedItems(CheckContext& context);
void CheckTags(CheckContext& context);
void CheckBitmaps(CheckContext& context);
void CheckPrintHeaders(CheckContext& context);
void CheckArticleCatalogue(CheckContext& context);

}  // namespace contentcheck
