/*
 * Points the shared settings at the folder, decides whether it is a content folder at all, and
 * only then runs the detailed checks. Both public functions go through Check and differ only in
 * whether the articles are read here or handed in. Every step adds its faults to one context,
 * whose list is sorted by place at the end. The settings have to be switched before the articles
 * are read, since that reading is given no folder of its own.
 */
#include "content_check.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "check_context.h"
#include "platform/content/media_header.h"
#include "platform/content/media_item.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

// Points the settings library at the folder being checked, and back at what it was; the
// folder's real name is found once for the whole check.
class CheckedFolder {
 public:
  // The old values are taken in the initializer list, before the body overwrites them. The
  // destructor then puts them back on every way out of the check, an exception included.
  CheckedFolder(const fs::path& folder, const fs::path& profile)
      : Content(ContentFolder()), Writable(WritableFolder()), Profile(ZProfile::ProfilePath()) {
    SetContentFolder(folder.string());
    SetWritableFolder({});
    ZProfile::SetProfilePath(profile.string());
  }
  ~CheckedFolder() {
    SetContentFolder(Content);
    SetWritableFolder(Writable);
    ZProfile::SetProfilePath(Profile);
  }
  // A copy would put the old settings back a second time, perhaps in the middle of a later check.
  CheckedFolder(const CheckedFolder&) = delete;
  CheckedFolder& operator=(const CheckedFolder&) = delete;

 private:
  std::string Content, Writable, Profile;
};

// "danube.art:12: what" or "danube.art: what", as the article library gives a fault of a file
// of articles/.
void AddArticleError(CheckContext& context, const std::string& error) {
  const std::size_t colon = error.find(':');
  const std::string file = "articles/" + error.substr(0, colon);
  std::string rest = error.substr(colon + 1);
  int line = 0;
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // Digits are a line number only when a colon follows them directly; a message that merely begins
  // with a number keeps it.
  if (digits > 0 && digits < rest.size() && rest[digits] == ':') {
    line = std::stoi(rest.substr(0, digits));
    rest = rest.substr(digits + 1);
  }
  const std::size_t text = rest.find_first_not_of(' ');
  context.Add(Severity::Fault, file, line, text == std::string::npos ? rest : rest.substr(text));
}

// The folder is a content folder: it has a profile and articles, and is not a source folder.
bool CheckFolder(CheckContext& context) {
  if (!fs::is_directory(context.Folder)) {
    context.Add(Severity::NotContent, {}, 0, "there is no folder " + context.Folder.string());
    return false;
  }
  std::error_code error;
  const fs::path packPath = context.Folder / content::kMediaPack;
  // symlink_status looks at the entry itself, so a link named as the pack counts as there even
  // when its target is gone, and the folder is not taken for a source folder.
  const bool packThere = fs::exists(fs::symlink_status(packPath, error));
  if (!packThere && fs::is_regular_file(context.Folder / kCatalogueCopy)) {
    context.Add(Severity::NotContent, {}, 0,
                "this is a source folder (media/catalog.txt without media/media.pak): build a "
                "content folder from it with `mxcontent build " +
                    context.Folder.string() + " OUT` and open OUT");
    return false;
  }
  // The host reads the profile as the check does, and starts without it only when none is there.
  const std::string profileRefused = CheckContext::ReadRefusal(context.ProfilePath);
  if (!profileRefused.empty()) {
    context.Add(Severity::NotContent, context.ProfileName, 0,
                profileRefused + ": it is not read, and the host cannot start on it");
  } else if (!fs::is_regular_file(context.ProfilePath)) {
    context.Add(Severity::NotContent, context.ProfileName, 0,
                context.ProfileName == kProfile ? "missing: a content folder holds the profile"
                                                : "missing: there is no such profile");
  }
  context.Articles = context.Library.Articles();
  for (const std::string& error : context.Library.Errors()) AddArticleError(context, error);
  if (context.Articles.empty()) {
    context.Add(Severity::NotContent, "articles/", 0,
                "no article: a content folder holds its articles as articles/*.art and "
                "articles/*.arts");
  }
  // Tested only here, so that a bad profile and a lack of articles are both reported in one run.
  if (IsNoContentFolder(context.Faults)) return false;
  const std::string packRefused = CheckContext::ReadRefusal(packPath);
  // Pack trouble is an ordinary fault and the checks go on. While HasPack is false,
  // CheckMediaLines skips looking up items, so one bad pack does not bring a fault for every media
  // line.
  context.HasPack =
      packThere && packRefused.empty() && content::IsReadableMediaPack(packPath.string());
  if (!packThere) {
    context.Add(Severity::Fault, content::kMediaPack, 0, "missing: no media item can be shown");
  } else if (!packRefused.empty()) {
    context.Add(Severity::Fault, content::kMediaPack, 0,
                packRefused + ": it is not read, and no media item can be shown");
  } else if (!context.HasPack) {
    context.Add(Severity::Fault, content::kMediaPack, 0,
                "damaged: its directory cannot be read: no media item can be shown");
  }
  return true;
}

}  // namespace

namespace {

std::vector<Fault> Check(const fs::path& folder, const fs::path& profile,
                         const content::ArticleSnapshot* articles) {
  const fs::path profilePath = profile.empty() ? folder / kProfile : profile;
  // Declared before the context, so it is destroyed after it: the settings stay on the checked
  // folder for the context's whole life.
  const CheckedFolder checked(folder, profilePath);
  CheckContext context(folder, profilePath, profile.empty() ? kProfile : profile.string(),
                       articles ? *articles : content::ArticleSnapshot::ReadFiles(false));
  if (CheckFolder(context)) {
    // Goes first among these because it fills the context's UsedItems, which is empty until then.
    CheckMediaLines(context);
    CheckUsedItems(context);
    CheckTags(context);
    CheckBitmaps(context);
    CheckPrintHeaders(context);
    CheckArticleCatalogue(context);
  }
  // Faults of the same file and line keep the order in which they were found, and those with no
  // file come first.
  std::stable_sort(context.Faults.begin(), context.Faults.end(),
                   [](const Fault& a, const Fault& b) {
                     return std::tie(a.File, a.Line) < std::tie(b.File, b.Line);
                   });
  return std::move(context.Faults);
}

}  // namespace

std::vector<Fault> CheckContentFolder(const fs::path& folder, const fs::path& profile) {
  return Check(folder, profile, nullptr);
}

std::vector<Fault> CheckReadFolder(const fs::path& folder,
                                   const content::ArticleSnapshot& articles) {
  return Check(folder, {}, &articles);
}

}  // namespace contentcheck
