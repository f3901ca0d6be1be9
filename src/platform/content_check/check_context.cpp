/*
 * Collects the faults and remembers the lookups. Faults of items and profile keys first find their
 * line and then go through Add; the cached lookups put a placeholder in a map with try_emplace and
 * do the real work only when it was new, so that a failed lookup is remembered as well.
 */
#include "check_context.h"

#include "platform/base/regular_file.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/profile.h"

namespace contentcheck {

CheckContext::CheckContext(const std::filesystem::path& folder,
                           const std::filesystem::path& profile, std::string profileName,
                           content::ArticleSnapshot articles)
    : Folder(folder),
      ProfilePath(profile),
      ProfileName(std::move(profileName)),
      Profile(profile),
      Catalogue(folder / kCatalogueCopy),
      Library(std::move(articles)) {}

bool CheckContext::HasArticle(const std::string& command) {
  const auto [at, added] = KnownArticles.try_emplace(command, false);
  if (added) at->second = Library.FindArticle(command) != nullptr;
  return at->second;
}

const std::optional<content::MediaItem>& CheckContext::MediaItemOf(const std::string& reference) {
  std::string id;
  ZCmdLine(reference).GetValue("id", id);
  // The id alone is the key, so references that differ elsewhere share one item. The returned
  // reference stays good as later items are added, since a std::map does not move its elements.
  const auto [at, added] = KnownItems.try_emplace(id);
  if (added) at->second = content::FindMediaItem(MediaPack(), reference);
  return at->second;
}

const content::MediaPack& CheckContext::MediaPack() {
  if (!Pack) Pack = content::ContentMediaPack();
  return *Pack;
}

void CheckContext::Add(Severity level, std::string file, int line, std::string message) {
  Faults.push_back({level, std::move(file), line, std::move(message)});
}

void CheckContext::AddItemFault(const std::string& id, const char* key, const std::string& value,
                                std::string message) {
  if (!Catalogue.Read()) {
    Add(Severity::Fault, content::kMediaPack, 0, std::move(message));
    return;
  }
  int line = key ? Catalogue.KeyLine(id, key, ':', value) : 0;
  if (line == 0) line = Catalogue.SectionLine(id);
  Add(Severity::Fault, kCatalogueCopy, line, std::move(message));
}

void CheckContext::AddProfileFault(const char* section, const char* key, std::string message) {
  int line = Profile.KeyLine(section, key, '=');
  if (line == 0) line = Profile.SectionLine(section);
  Add(Severity::Fault, ProfileName, line, std::move(message));
}

std::string CheckContext::ReadRefusal(const std::filesystem::path& file) {
  std::string why = ConfinementProblem(file.string());
  if (!why.empty()) return why;
  const base::RegularFile opened = base::RegularFile::Open(file.string());
  // A missing file is no refusal, so callers must test for it themselves.
  if (opened || opened.Missing()) return {};
  const std::string& problem = opened.Problem();
  // "is a folder" stands as it is; other problems are put in brackets after "cannot be read".
  return problem.starts_with("is ") ? problem : "cannot be read (" + problem + ")";
}

// A key that is missing and one that is empty both give "".
std::string CheckContext::ProfileValue(const char* section, const char* key) const {
  const auto [at, added] = KnownProfileValues.try_emplace({section, key});
  if (added) at->second = ZProfile().Get(section, key, "");
  return at->second;
}

}  // namespace contentcheck
