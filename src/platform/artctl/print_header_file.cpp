/*
 * Decides whether the file an article names may serve as its print header. The name is resolved
 * for reading and the content checked first; only a file that passes has its writable path asked
 * for. A name that fails at any step comes back with a reason and an empty path, and an article
 * that names no file gets both empty.
 */
#include "print_header_file.h"

#include <filesystem>
#include <optional>

#include "../base/regular_file.h"
#include "../settings/cd_path.h"

namespace printheader {
namespace {

constexpr const char* kHeaderFolder = "headers";

bool LiesInHeaderFolder(const std::string& named) {
  const std::filesystem::path path = std::filesystem::path(named).lexically_normal();
  // The folder needs a part after it: "headers/a.txt" passes, "headers" alone does not, and
  // "headers/../a.txt" is normalized to "a.txt" and fails.
  return path.begin() != path.end() && *path.begin() == kHeaderFolder &&
         std::next(path.begin()) != path.end();
}

// Why the file at `path` is no print header; "" when it is one.
std::string ProblemOf(const std::string& path, const std::string& named) {
  base::RegularFile file = base::RegularFile::Open(path);
  if (file.Missing())
    return LiesInHeaderFolder(named) ? "" : "does not exist (only one under headers/ is made)";
  std::optional<std::string> text = file ? file.ReadAll() : std::nullopt;
  if (!text) return file.Problem();
  if (text->find('\0') != std::string::npos) return "is not a text file (a picture or other data)";
  return {};
}

}  // namespace

Found Find(const content::Article& article) {
  const std::string named = article.Attribute("Copyright");
  if (named.empty()) return {};
  const std::string read = content::ResolveContentPath(named);
  if (read.empty()) return {{}, "lies outside the content folder"};
  if (std::string problem = ProblemOf(read, named); !problem.empty()) return {{}, problem};
  std::string path = content::WritableContentPath(named);
  if (path.empty()) return {{}, "cannot be copied for this run"};
  return {std::move(path), {}};
}

}  // namespace printheader
