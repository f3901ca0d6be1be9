#include "search_index_writer.h"

#include "platform/content/article_search.h"
#include "platform/content/search_index_file.h"
#include "platform/settings/cd_path.h"

namespace {

// Points the settings library at the built folder for as long as it lives, and back.
class BuiltFolderAsContent {
 public:
  explicit BuiltFolderAsContent(const std::filesystem::path& folder) : Content(ContentFolder()) {
    SetContentFolder(folder.string());
  }
  ~BuiltFolderAsContent() { SetContentFolder(Content); }
  BuiltFolderAsContent(const BuiltFolderAsContent&) = delete;
  BuiltFolderAsContent& operator=(const BuiltFolderAsContent&) = delete;

 private:
  std::string Content;
};

}  // namespace

void WriteSearchIndex(OutputFolder& folder, const std::filesystem::path& out) {
  const BuiltFolderAsContent content(out);
  folder.Write(content::kSearchIndexFile,
               content::ContentSearchIndexFile(content::ArticleSnapshot()));
}
