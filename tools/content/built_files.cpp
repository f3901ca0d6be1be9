/*
 * Loads the paths listed by the last build into one set, gathers those written now in another, and
 * removes the difference before the new list replaces the old one.
 */
#include "built_files.h"

#include <string_view>

#include "byte_buffer.h"
#include "platform/settings/cd_path.h"

BuiltFiles::BuiltFiles(OutputFolder& folder) : Folder(folder) {
  std::vector<std::uint8_t> list;
  HadList = Folder.Read(kBuiltFilesList, list);
  const std::string_view text(reinterpret_cast<const char*>(list.data()), list.size());
  for (std::size_t start = 0; start < text.size();) {
    // When the last line has no newline, find gives npos and min cuts it to the text's size, so
    // that line still counts.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (content::IsInsideContentFolder(line)) Before.emplace(line);
    start = end + 1;
  }
}

void BuiltFiles::RemoveStale() {
  for (const std::string& path : Before) {
    if (!Now.count(path)) Folder.Remove(path);
  }
  Removed = true;
}

void BuiltFiles::Finish() {
  if (!Removed) RemoveStale();
  ByteBuffer list;
  for (const std::string& path : Now) list.Text(path + "\n");
  Folder.Write(kBuiltFilesList, list.Bytes());
}
