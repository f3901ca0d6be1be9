#include "media_file.h"

namespace frame {

base::RegularFile OpenMediaFile(const std::string& path, std::string& why, std::uint64_t maxSize) {
  base::RegularFile file = base::RegularFile::Open(path, maxSize);
  if (file) return file;
  // The file's kind or size says "is ..."; the system's words for any other failure do not.
  const std::string& problem = file.Problem();
  why = !file.Missing() && problem.starts_with("is ") ? "it " + problem : "cannot open the file";
  return file;
}

}  // namespace frame
