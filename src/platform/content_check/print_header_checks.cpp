// The print header files that the articles name (their Copyright line): the print dialog reads
// and stamps each, so each must be a file of the content folder that a reader would read.
#include <map>

#include "check_context.h"
#include "platform/content/article_files.h"
#include "platform/settings/cd_path.h"

namespace contentcheck {

void CheckPrintHeaders(CheckContext& context) {
  std::map<std::string, std::string> refusals;  // each file is judged once, by its name
  for (const content::SharedArticle& shared : context.Articles) {
    const content::Article& article = *shared;
    const std::string header = article.Attribute("Copyright");
    if (header.empty()) continue;
    const auto [at, added] = refusals.try_emplace(header);
    if (added) {
      at->second = content::IsInsideContentFolder(header)
                       ? CheckContext::ReadRefusal(context.Folder / header)
                       : "is outside the content folder";
    }
    if (at->second.empty()) continue;
    context.Add(Severity::Fault, context.Library.ShownFile(article),
                content::ArticleKeyLine(article, "Copyright"),
                "the print header " + header + " " + at->second +
                    ": it is not read, and printing the article stamps no header");
  }
}

}  // namespace contentcheck
