// The layers hold: a folder of the platform includes only folders before it in the order of
// docs/architecture.md (and src/platform/CMakeLists.txt), never the module, the host or the
// tools; the module includes the platform and itself, never the host. A quoted include is
// found as the compiler finds it: beside the including file, then under src/platform, then
// under src.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 11> kPlatformOrder = {
    "base",     "gdi",     "win",    "settings", "toolkit",      "frame",
    "controls", "content", "artctl", "viewers",  "content_check"};

// Where a file of the tree lies: a folder of the platform (its place in the order, or -1 for a
// folder that the order does not name), the module, the host, or elsewhere.
struct Place {
  enum Kind { Platform, Module, Host, Other } Where = Other;
  int Rank = -1;
  std::string Folder;  // the platform folder, for the messages
};

Place PlaceOf(const fs::path& root, const fs::path& file) {
  const fs::path relative = file.lexically_normal().lexically_relative(root);
  auto part = relative.begin();
  if (part == relative.end()) return {};
  if (*part == "host") return {Place::Host, -1, "host"};
  if (*part != "src" || ++part == relative.end()) return {};
  if (*part != "platform") return {Place::Module, -1, "the module"};
  if (++part == relative.end() || std::next(part) == relative.end()) {
    return {Place::Platform, -1, "platform"};
  }
  const std::string folder = part->string();
  const auto at = std::find(kPlatformOrder.begin(), kPlatformOrder.end(), folder);
  return {Place::Platform,
          at == kPlatformOrder.end() ? -1 : static_cast<int>(at - kPlatformOrder.begin()), folder};
}

// The file that `#include "name"` in `file` reaches, if it is one of the tree's.
std::optional<fs::path> Resolve(const fs::path& root, const fs::path& file,
                                const std::string& name) {
  for (const fs::path& base : {file.parent_path(), root / "src/platform", root / "src"}) {
    const fs::path candidate = (base / name).lexically_normal();
    if (fs::is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

// Why `from` may not include `to`, or "" when it may.
std::string Refusal(const Place& from, const Place& to) {
  if (from.Where == Place::Platform) {
    if (from.Rank < 0) return "the platform folder " + from.Folder + " has no place in the order";
    if (to.Where == Place::Module) return "the platform includes the module";
    if (to.Where == Place::Host) return "the platform includes the host";
    if (to.Where == Place::Platform && to.Rank > from.Rank) {
      return from.Folder + " includes " + to.Folder + ", which comes after it";
    }
    if (to.Where == Place::Platform && to.Rank < 0) {
      return from.Folder + " includes " + to.Folder + ", which has no place in the order";
    }
  }
  if (from.Where == Place::Module && to.Where == Place::Host) return "the module includes the host";
  return "";
}

// One line per include that breaks the layers: "FILE:LINE: #include "NAME": WHY".
std::vector<std::string> LayerViolations(const fs::path& root) {
  std::vector<std::string> found;
  if (!fs::is_directory(root / "src")) return {"no src folder in " + root.string()};
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const Place from = PlaceOf(root, entry.path());
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::optional<fs::path> target = Resolve(root, entry.path(), m[1]);
      if (!target) continue;  // a generated header, or one of another library
      const std::string why = Refusal(from, PlaceOf(root, *target));
      if (!why.empty()) {
        found.push_back(entry.path().lexically_relative(root).string() + ":" +
                        std::to_string(number) + ": #include \"" + m[1].str() + "\": " + why);
      }
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Layers, NoIncludeOfTheTreeGoesAgainstTheLayers) {
  const std::vector<std::string> violations = LayerViolations(MX_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// A small tree with one of each fault, and includes that are allowed however they are written.
TEST(Layers, TheCheckFindsEachWayOfGoingUpAndNothingElse) {
  const ScratchFolder tree("mx-layers");
  for (const char* header :
       {"src/platform/base/text.h", "src/platform/gdi/dc.h", "src/platform/win/winapi.h",
        "src/platform/viewers/viewer.h", "src/platform/extra/thing.h", "src/article/article.h",
        "src/entry/entry.h", "host/host_window.h"}) {
    tree.Write(header, "#pragma once\n");
  }
  tree.Write("src/platform/gdi/dc.cpp",
             "#include \"dc.h\"\n"                     // its own folder
             "#include \"../base/text.h\"\n"           // before it, by a relative path
             "#include \"base/text.h\"\n"              // before it, from the platform's root
             "#include <vector>\n"                     // not the tree's
             "#include \"generated_table.h\"\n"        // not found: not the tree's
             "  #  include \"../win/winapi.h\"\n"      // after it
             "#include \"viewers/viewer.h\"\n"         // after it, from the platform's root
             "#include \"platform/win/winapi.h\"\n");  // after it, from src
  tree.Write("src/platform/win/window.cpp",
             "#include \"../../article/article.h\"\n"      // the module
             "#include \"../../../host/host_window.h\"\n"  // the host
             "#include \"../extra/thing.h\"\n");           // a folder the order does not name
  tree.Write("src/article/article.cpp",
             "#include \"article.h\"\n"
             "#include \"platform/viewers/viewer.h\"\n"   // the platform, from src
             "#include \"win/winapi.h\"\n"                // the platform, from its root
             "#include \"../entry/entry.h\"\n"            // the module itself
             "#include \"../../host/host_window.h\"\n");  // the host
  EXPECT_EQ(
      LayerViolations(tree.Folder()),
      (std::vector<std::string>{
          "src/article/article.cpp:5: #include \"../../host/host_window.h\": the module includes "
          "the host",
          "src/platform/gdi/dc.cpp:6: #include \"../win/winapi.h\": gdi includes win, which "
          "comes after it",
          "src/platform/gdi/dc.cpp:7: #include \"viewers/viewer.h\": gdi includes viewers, which "
          "comes after it",
          "src/platform/gdi/dc.cpp:8: #include \"platform/win/winapi.h\": gdi includes win, "
          "which comes after it",
          "src/platform/win/window.cpp:1: #include \"../../article/article.h\": the platform "
          "includes the module",
          "src/platform/win/window.cpp:2: #include \"../../../host/host_window.h\": the platform "
          "includes the host",
          "src/platform/win/window.cpp:3: #include \"../extra/thing.h\": win includes extra, "
          "which has no place in the order",
      }));
}

}  // namespace
