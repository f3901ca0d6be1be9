// The article catalogue that `mxcontent build` leaves in the folder: while its stamps say that it
// describes the articles folder, the host takes what it lists for what the files hold, so it must
// list every article as its file holds it. One that no longer describes the folder, or that the
// host cannot read, is only slower: the host reads every article's file instead. A copy of the
// work has new folders, and so a catalogue that no longer describes them: that is no fault.
#include <filesystem>

#include "check_context.h"
#include "platform/base/file_stamp.h"
#include "platform/content/article_catalogue.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRebuild = ": build the folder again";
constexpr const char* kSlower =
    ", so the host reads the file of every article at start, which a large work makes slow";

bool SameText(const content::CataloguedText& a, const content::CataloguedText& b) {
  const auto same = [](const content::TextSpan& x, const content::TextSpan& y) {
    return x.Offset == y.Offset && x.Length == y.Length && x.FirstLine == y.FirstLine;
  };
  if (a.File != b.File || !same(a.Text, b.Text) || a.MarkerLine != b.MarkerLine ||
      a.Passages.size() != b.Passages.size())
    return false;
  for (std::size_t p = 0; p < a.Passages.size(); ++p)
    if (!same(a.Passages[p], b.Passages[p])) return false;
  return true;
}

bool SameEntry(const content::ArticleEntry& a, const content::ArticleEntry& b) {
  return a.Name == b.Name && a.Number == b.Number && a.Tag == b.Tag && a.SeqNum == b.SeqNum &&
         a.Title == b.Title && a.FoldedTitle == b.FoldedTitle && a.Database == b.Database &&
         a.Category == b.Category;
}

}  // namespace

void CheckArticleCatalogue(CheckContext& context) {
  const fs::path path = context.Folder / content::kArticleCatalogue;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return;  // a folder made by hand
  std::string why = CheckContext::ReadRefusal(path);
  std::optional<content::ArticleCatalogue> listed;
  if (why.empty()) listed = content::ArticleCatalogue::Map(path.string(), &why);
  if (!listed) {
    context.Add(Severity::Warning, content::kArticleCatalogue, 0,
                why + ": it is not read" + kSlower + kRebuild);
    return;
  }
  if (listed->FolderStamp() != base::StampOf((context.Folder / "articles").string())) return;
  const content::ArticleCatalogue& read = context.Library.Catalogue();
  if (listed->Data() == read.Data()) return;
  // The first article that it lists otherwise, named where its file holds it.
  for (std::size_t at = 0; at < read.Count(); ++at) {
    if (at < listed->Count() && SameEntry(listed->Entry(at), read.Entry(at)) &&
        SameText(listed->TextOf(at), read.TextOf(at)))
      continue;
    const content::Article& article = *context.Articles[at];
    context.Add(Severity::Fault, context.Library.ShownFile(article), read.TextOf(at).MarkerLine,
                std::string("the article catalogue (") + content::kArticleCatalogue +
                    ") lists this article otherwise than its file holds it, and the host shows "
                    "what the catalogue says" +
                    kRebuild);
    return;
  }
  context.Add(Severity::Fault, content::kArticleCatalogue, 0,
              "does not list the articles as their files hold them, and the host shows what it "
              "says" +
                  std::string(kRebuild));
}

}  // namespace contentcheck
