// `cmake --install` of this build into a scratch prefix, which is then moved, as a user of the
// installed programs and another host program's project find it: mxhost opens the sample work
// with the installed module, mxcontent checks it, and a small CMake project of its own finds
// the ArticleMedia package, links the module and calls an entry point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = fs::path(MX_BIN_DIR).parent_path();

// A value of the build's CMake cache, so that the small project is built with the build's own
// cmake and compiler (a module built with the sanitizers needs the same compiler's runtime).
std::string CachedValue(const std::string& name) {
  std::ifstream cache(kBuild / "CMakeCache.txt");
  for (std::string line; std::getline(cache, line);) {
    if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
  }
  return {};
}

TEST(Install, InstalledProgramsFindEachOtherAndAnotherProjectLinksTheModule) {
  ScratchFolder scratch;
  const std::string cmake = CachedValue("CMAKE_COMMAND");
  const fs::path prefix = scratch.Folder() / "prefix";
  const ProgramRun install =
      RunProgram(cmake, {"--install", kBuild.string(), "--prefix", prefix.string()});
  ASSERT_EQ(install.Status, 0) << install.Errors;
  const fs::path moved = scratch.Folder() / "moved";
  fs::rename(prefix, moved);
  for (const char* file :
       {"include/articlemedia/article_media/entry_points.h", "share/doc/articlemedia/content.md",
        "share/articlemedia/source/articles/danube.art"})
    EXPECT_TRUE(fs::is_regular_file(moved / file)) << file;

  const std::string script =
      scratch.Write("open.scn", "call article \"name=Danube\" as w\necho w=$w\n");
  const ProgramRun host = RunProgram((moved / "bin/mxhost").string(), {"run", script});
  EXPECT_EQ(host.Status, 0) << host.Errors;
  EXPECT_EQ(host.Errors, "");
  const std::vector<std::string> lines = host.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().rfind("w=", 0) == 0 && lines.back() != "w=0") << host.Out;

  const ProgramRun check = RunProgram((moved / "bin/mxcontent").string(),
                                      {"check", (moved / "share/articlemedia/content").string()});
  EXPECT_EQ(check.Status, 0) << check.Out;

  const fs::path project = scratch.Folder() / "externalhost";
  const ProgramRun configure =
      RunProgram(cmake, {"-S", MX_SOURCE_DIR "/tests/tools/external_host", "-B", project.string(),
                         "-DCMAKE_PREFIX_PATH=" + moved.string(),
                         "-DCMAKE_CXX_COMPILER=" + CachedValue("CMAKE_CXX_COMPILER")});
  ASSERT_EQ(configure.Status, 0) << configure.Out << configure.Errors;
  const ProgramRun build = RunProgram(cmake, {"--build", project.string()});
  ASSERT_EQ(build.Status, 0) << build.Out << build.Errors;
  const ProgramRun external = RunProgram((project / "externalhost").string(), {});
  EXPECT_EQ(external.Status, 0) << external.Errors;
  EXPECT_EQ(external.Out, "article -> ArticleMediaWindow\n");
}

}  // namespace
