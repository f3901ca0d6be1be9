// Finding the articles of the reference work: the files articles/*.art of the content folder
// that the host set. Each call reads the folder afresh, so that a changed or replaced content
// folder is seen at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../settings/cmd_line.h"
#include "article.h"

namespace content {

// Every article that parses, in the order of the file names. With `errors`, each file that
// does not parse adds "FILE:LINE: what is wrong"; an article whose Name, Number or Tag and
// SeqNum repeat an earlier one's is left out with an error too.
std::vector<Article> LoadArticles(std::vector<std::string>* errors = nullptr);

std::optional<Article> FindArticleByName(std::string_view name);
std::optional<Article> FindArticleByNumber(long number);
std::optional<Article> FindArticleByTag(std::string_view tag, long seqNum);

// The article a command text names, in this order: the keys "tag" and "seqnum" together, the
// key "name", the key "number"; a text without any '=' is the name itself ("World timeline").
std::optional<Article> FindArticle(std::string_view commandText);
// The same for a parsed command string (no bare-name form).
std::optional<Article> FindArticle(const ZCmdLine& command);

}  // namespace content
