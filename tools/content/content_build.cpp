#include "content_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "built_files.h"
#include "catalog.h"
#include "generated_media.h"
#include "named_bitmap_files.h"
#include "output_folder.h"
#include "platform/base/file_stamp.h"
#include "platform/content/article_catalogue.h"
#include "platform/content/search_index_file.h"
#include "platform/content_check/check_record.h"
#include "platform/content_check/content_check.h"
#include "platform/settings/cd_path.h"
#include "search_index_writer.h"
#include "source_text.h"
#include "timeline_list.h"
#include "unread_media.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProfile = "profile.ini";
constexpr const char* kCatalogue = "media/catalog.txt";
constexpr const char* kPack = "media/media.pak";
constexpr const char* kHandMade = "files";
constexpr const char* kHandMadeReadme = "README.md";  // says what the folder is for; not copied

// What a source folder must hold.
constexpr const char* kRequired[] = {kProfile, "articles", kCatalogue};

// Text files copied as they are: the files of the folder that end so.
struct CopiedTexts {
  const char* Folder;
  // Needs its leading dot, because it is compared with fs::path::extension(), which returns the
  // dot too. The comparison is case-sensitive, so page.ART is not copied.
  const char* Extension;
};
constexpr CopiedTexts kCopiedTexts[] = {
    {"articles", ".art"}, {"articles", ".arts"}, {"headers", ".hdr"}};

// Works on the text of the paths alone, so both must already be canonical. Seen from /a/b, the
// path /a/b/c gives c and counts as inside, while /a/x gives ../x and does not. An empty result
// means that no relative path exists, as between two drives.
bool Inside(const fs::path& folder, const fs::path& other) {
  const fs::path relative = other.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// The source folder's files are read only where they lie inside it: a symbolic link that leads
// out of it (or nowhere) is refused, as the host refuses one in a content folder.
class SourceFolder {
 public:
  explicit SourceFolder(fs::path folder) : Folder(std::move(folder)) {
    std::error_code error;
    RealName = fs::canonical(Folder, error);
    if (error) throw std::runtime_error("cannot read " + Folder.string() + ": " + error.message());
  }

  const fs::path& Path() const { return Folder; }

  // The path of a file of the folder (by its path inside it), once it is known to lie inside.
  fs::path File(const std::string& inside) const {
    const fs::path file = Folder / inside;
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error && fs::is_symlink(fs::symlink_status(file)))
      throw SourceError(file.string(), 0, "a symbolic link that leads nowhere");
    if (!error && !Inside(RealName, real)) {
      throw SourceError(file.string(), 0,
                        "a symbolic link that leads out of the source folder, to " + real.string() +
                            ": the build copies only what lies inside it");
    }
    return file;
  }

  std::vector<std::uint8_t> Read(const std::string& inside) const {
    const fs::path file = File(inside);
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      throw std::runtime_error("cannot read " + file.string());
    return bytes;
  }

 private:
  fs::path Folder;
  fs::path RealName;
};

void CheckFolders(const fs::path& source, const fs::path& out) {
  std::string missing;
  for (const char* required : kRequired) {
    if (!fs::exists(source / required))
      missing += std::string(missing.empty() ? "" : ", ") + required;
  }
  if (!missing.empty()) {
    throw std::runtime_error(source.string() + " is not a content source folder: it has no " +
                             missing);
  }
  const fs::path from = fs::weakly_canonical(source), to = fs::weakly_canonical(out);
  if (from == to || Inside(from, to) || Inside(to, from)) {
    throw std::runtime_error("the content folder " + out.string() +
                             " must lie outside the source folder " + source.string() +
                             ", and the source outside it");
  }
  if (fs::exists(out) && !fs::is_directory(out))
    throw std::runtime_error(out.string() + " is not a folder");
  // A folder that holds other things is not written into: the build would replace its files.
  if (fs::is_directory(out) && !fs::is_empty(out) &&
      !fs::is_regular_file(fs::symlink_status(out / kBuiltFilesList)) &&
      !fs::exists(out / kProfile)) {
    throw std::runtime_error(out.string() +
                             " holds other files and no content: name a new or empty folder");
  }
}

// The files of a folder of the source, by their paths inside it, sorted.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  // A missing folder gives an empty list, which is what makes headers, timeline and files optional
  // in a source folder.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Directory iteration has no fixed order; sorting means files are read, and the first fault met,
  // in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Every file made from the sources, by its path in the content folder, with its bytes.
using Files = FileBytes;

Files FromSources(const SourceFolder& source, const std::vector<CatalogItem>& catalogue) {
  Files files;
  files[kProfile] = source.Read(kProfile);
  files[kCatalogue] = source.Read(kCatalogue);
  files[kPack] = BuildMediaPack(catalogue);
  for (const CopiedTexts& texts : kCopiedTexts) {
    for (const std::string& name : FilesUnder(source.Path() / texts.Folder)) {
      const std::string path = std::string(texts.Folder) + "/" + name;
      if (name.find('/') == std::string::npos && fs::path(name).extension() == texts.Extension)
        files[path] = source.Read(path);
    }
  }
  for (const std::string& name : FilesUnder(source.Path() / "timeline")) {
    const fs::path list(name);
    if (list.has_parent_path() || list.extension() != ".txt") continue;
    files["timeline/" + list.stem().string() + ".tmx"] =
        BuildTimelineIndex(ParseTimelineList(source.File("timeline/" + name).string()));
  }
  return files;
}

// The author's own files, which go over the generated ones but may not replace a file made from
// the sources.
Files HandMade(const SourceFolder& source, const Files& fromSources) {
  Files files;
  for (const std::string& name : FilesUnder(source.Path() / kHandMade)) {
    if (name == kHandMadeReadme) continue;
    if (fromSources.count(name) || name == kBuiltFilesList) {
      throw std::runtime_error((fs::path(kHandMade) / name).string() + " would replace the " +
                               name + " that the build makes from the sources");
    }
    files[name] = source.Read(std::string(kHandMade) + "/" + name);
  }
  return files;
}

// The articles of the content folder as they now stand, read as a reader of that folder reads
// them, and their catalogue, so that the host reads none of them at start.
struct BuiltArticles {
  std::shared_ptr<const std::string> Catalogue;
  std::optional<content::ArticleSnapshot> Read;
};

BuiltArticles ReadBuiltArticles(const fs::path& out) {
  const std::string before = ContentFolder();
  SetContentFolder(out.string());
  const std::string articles = (out / "articles").string();
  BuiltArticles built;
  try {
    content::ArticleFiles files = content::ReadArticleFiles(articles, false);
    const std::optional<base::FileStamp> stamp = base::StampOf(articles);
    built.Catalogue =
        std::make_shared<const std::string>(content::WriteArticleCatalogue(files, stamp));
    built.Read = content::ArticleSnapshot::FromFiles(std::move(files), stamp, built.Catalogue);
  } catch (...) {
    SetContentFolder(before);
    throw;
  }
  SetContentFolder(before);
  return built;
}

}  // namespace

std::vector<std::string> BuildContentFolder(const std::string& sourceFolder,
                                            const std::string& outFolder) {
  const fs::path out(outFolder);
  CheckFolders(sourceFolder, out);
  const SourceFolder source(sourceFolder);
  const std::string catalogue = source.File(kCatalogue).string();
  const std::vector<CatalogItem> items = ParseCatalog(catalogue);
  Files files = FromSources(source, items);
  Files handMade = HandMade(source, files);
  files.merge(GeneratedMedia());
  for (bitmaps::NamedBitmapFile& bitmap : bitmaps::NamedBitmapFiles())
    files["bitmaps/" + bitmap.Path] = std::move(bitmap.Bytes);
  for (auto& [name, bytes] : handMade) files[name] = std::move(bytes);

  OutputFolder folder(out);
  for (const auto& [name, bytes] : files) folder.RefuseLinkOnTheWay(name);
  folder.RefuseLinkOnTheWay(contentcheck::kCheckRecord);
  BuiltFiles built(folder);
  for (const auto& [name, bytes] : files) {
    folder.Write(name, bytes);
    built.Wrote(name);
  }
  built.RemoveStale();
  const BuiltArticles articles = ReadBuiltArticles(out);
  folder.Write(content::kArticleCatalogue,
               std::vector<std::uint8_t>(articles.Catalogue->begin(), articles.Catalogue->end()));
  built.Wrote(content::kArticleCatalogue);
  WriteSearchIndex(folder, out);
  built.Wrote(content::kSearchIndexFile);
  // The work as a reader's host checks it, recorded so that the host need not check it again.
  if (const std::optional<std::string> record =
          contentcheck::CheckRecordText(out, contentcheck::CheckReadFolder(out, *articles.Read))) {
    folder.Write(contentcheck::kCheckRecord,
                 std::vector<std::uint8_t>(record->begin(), record->end()));
    built.Wrote(contentcheck::kCheckRecord);
  }
  built.Finish();
  std::vector<std::string> unread;
  for (const UnreadMedia& media : FindUnreadMedia(items, outFolder))
    unread.push_back(catalogue + ":" + std::to_string(media.Line) + ": " + media.Message);
  return unread;
}
