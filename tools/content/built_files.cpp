#include "built_files.h"

#include <fstream>
#include <utility>

#include "byte_buffer.h"
#include "platform/content/content_relative_path.h"

BuiltFiles::BuiltFiles(std::filesystem::path folder) : Folder(std::move(folder)) {
  std::ifstream list(Folder / kBuiltFilesList);
  HadList = static_cast<bool>(list);
  for (std::string line; std::getline(list, line);) {
    if (content::IsInsideContentFolder(line)) Before.insert(line);
  }
}

void BuiltFiles::Finish() {
  for (const std::string& path : Before) {
    std::error_code ignored;
    if (!Now.count(path)) std::filesystem::remove(Folder / path, ignored);
  }
  ByteBuffer list;
  for (const std::string& path : Now) list.Text(path + "\n");
  WriteFileAtomically((Folder / kBuiltFilesList).string(), list.Bytes());
}
