#include "check_record.h"

#include <charconv>
#include <sstream>

#include "platform/base/file_stamp.h"
#include "platform/base/regular_file.h"
#include "platform/settings/cd_path.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeading = "mxcontent check record 2";
constexpr const char* kProfileFile = "profile.ini";

// The folders of the work, by their path inside it ("" for the folder itself is left out: the
// record and the build's own list of files are written there after the check).
std::vector<std::string> FoldersOf(const fs::path& folder) {
  std::vector<std::string> folders;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (it->is_directory(kind) && !it->is_symlink(kind))
      folders.push_back(it->path().lexically_relative(folder).generic_string());
  }
  return folders;
}

// Which file the name leads to, its size and when it was last written. The inode's own change
// time is left out: a new link to the profile (a linked copy of the work, a backup) or a change
// of its mode changes that time and nothing that the check read.
std::string StampText(const std::optional<base::FileStamp>& stamp) {
  if (!stamp) return "none";
  std::ostringstream text;
  text << stamp->Device << ' ' << stamp->Inode << ' ' << stamp->Size << ' ' << stamp->Modified;
  return text.str();
}

// One line a stamp: "stamp NAME\tSTAMP"; one line a fault: "fault LEVEL LINE FILE\tMESSAGE".
constexpr const char* kLevels = "NFW";

}  // namespace

std::optional<std::string> CheckRecordText(const fs::path& folder,
                                           const std::vector<Fault>& faults) {
  for (const Fault& fault : faults) {
    if ((fault.File + fault.Message).find_first_of("\t\n") != std::string::npos)
      return std::nullopt;
  }
  std::string text = std::string(kHeading) + "\n";
  std::vector<std::string> stamped = FoldersOf(folder);
  stamped.push_back(kProfileFile);
  for (const std::string& name : stamped)
    text += "stamp " + name + "\t" + StampText(base::StampOf((folder / name).string())) + "\n";
  for (const Fault& fault : faults) {
    text += std::string("fault ") + kLevels[static_cast<int>(fault.Level)] + " " +
            std::to_string(fault.Line) + " " + fault.File + "\t" + fault.Message + "\n";
  }
  return text;
}

std::optional<std::vector<Fault>> RecordedFaults(const fs::path& folder) {
  const fs::path path = folder / kCheckRecord;
  if (!ConfinementProblem(path.string()).empty()) return std::nullopt;
  std::string problem;
  const std::optional<std::string> text = base::ReadRegularFile(path.string(), problem);
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeading) return std::nullopt;
  std::vector<Fault> faults;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    if (line.starts_with("stamp ")) {
      const std::string name = line.substr(6, tab - 6);
      if (!content::IsInsideContentFolder(name) ||
          StampText(base::StampOf((folder / name).string())) != line.substr(tab + 1))
        return std::nullopt;
    } else if (line.starts_with("fault ") && line.size() > 8) {
      const std::string levels = kLevels;
      const std::size_t level = levels.find(line[6]);
      const std::size_t space = line.find(' ', 8);
      int number = 0;
      if (level == std::string::npos || space == std::string::npos || space > tab ||
          std::from_chars(line.data() + 8, line.data() + space, number).ptr != line.data() + space)
        return std::nullopt;
      faults.push_back({static_cast<Severity>(level), line.substr(space + 1, tab - space - 1),
                        number, line.substr(tab + 1)});
    } else {
      return std::nullopt;
    }
  }
  return faults;
}

}  // namespace contentcheck
