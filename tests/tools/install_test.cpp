// `cmake --install` of this build into a scratch prefix, which is then moved, as a user of the
// installed programs and another host program's project find it: mxhost opens the sample work
// with the installed module, mxcontent checks it, and the installed example host is built from
// the prefix alone, once as a CMake project that finds the ArticleMedia package and once with
// the flags of the pkg-config package, and shows an article.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"
#include "program_run.h"
#include "support/file_bytes.h"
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

// The words of a command's output, as the shell splits them.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The example host's run: what it printed, and a screenshot that shows the article beside its
// media rather than an empty screen.
void ExpectTheExampleShowsAnArticle(const fs::path& program, const fs::path& shot) {
  const ProgramRun run = RunProgram(program.string(), {shot.string()});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(run.Out, "article -> ArticleMediaWindow\n");
  Surface screen;
  ASSERT_TRUE(ReadPng(shot.string(), screen)) << shot;
  std::set<Surface::Pixel> colours;
  for (int y = 0; y < screen.Height(); y += 7) {
    for (int x = 0; x < screen.Width(); x += 7) colours.insert(screen.Get(x, y));
  }
  EXPECT_GT(colours.size(), 16u) << "the screen shows next to nothing";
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
        "share/articlemedia/source/articles/danube.art", "lib/pkgconfig/articlemedia.pc",
        "share/articlemedia/example/CMakeLists.txt", "share/articlemedia/example/main.cpp"})
    EXPECT_TRUE(fs::is_regular_file(moved / file)) << file;
  // Each picture and page that the installed README links to is installed where it points.
  const fs::path docs = moved / "share/doc/articlemedia";
  const std::string readme = ReadText(docs / "README.md");
  const std::regex link(R"(\]\(([^):]+)\))");
  int links = 0;
  for (auto m = std::sregex_iterator(readme.begin(), readme.end(), link);
       m != std::sregex_iterator(); ++m, ++links)
    EXPECT_TRUE(fs::exists(docs / (*m)[1].str())) << "the README links to " << (*m)[1];
  EXPECT_GT(links, 0);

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

  const fs::path example = moved / "share/articlemedia/example";
  const fs::path project = scratch.Folder() / "example-build";
  const std::string compiler = CachedValue("CMAKE_CXX_COMPILER");
  const ProgramRun configure = RunProgram(
      cmake, {"-S", example.string(), "-B", project.string(),
              "-DCMAKE_PREFIX_PATH=" + moved.string(), "-DCMAKE_CXX_COMPILER=" + compiler});
  ASSERT_EQ(configure.Status, 0) << configure.Out << configure.Errors;
  const ProgramRun build = RunProgram(cmake, {"--build", project.string()});
  ASSERT_EQ(build.Status, 0) << build.Out << build.Errors;
  ExpectTheExampleShowsAnArticle(project / "examplehost", scratch.Folder() / "cmake-shot.png");

  // The same host compiled by hand with what pkg-config says, as a project without CMake does.
  const auto pkgConfig = [&](const std::vector<std::string>& args) {
    std::vector<std::string> command = {"PKG_CONFIG_PATH=" + (moved / "lib/pkgconfig").string(),
                                        "pkg-config"};
    command.insert(command.end(), args.begin(), args.end());
    const ProgramRun run = RunProgram("/usr/bin/env", command);
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return run.Out.substr(0, run.Out.find('\n'));
  };
  const std::string libdir = pkgConfig({"--variable=libdir", "articlemedia"});
  EXPECT_EQ(fs::canonical(libdir), fs::canonical(moved / "lib"));
  EXPECT_EQ(fs::canonical(pkgConfig({"--variable=contentdir", "articlemedia"})),
            fs::canonical(moved / "share/articlemedia/content"));
  // The compiler as the cache names it, found on PATH when it is a bare name.
  std::vector<std::string> compile = {
      compiler,
      (example / "main.cpp").string(),
      "-o",
      scratch.File("pkgconfig-host"),
      "-DSAMPLE_WORK=\"" + pkgConfig({"--variable=contentdir", "articlemedia"}) + "\"",
      "-Wl,-rpath," + libdir};
  for (const std::string& flag : Words(pkgConfig({"--cflags", "--libs", "articlemedia"}))) {
    compile.push_back(flag);
  }
  const ProgramRun compiled = RunProgram("/usr/bin/env", compile);
  ASSERT_EQ(compiled.Status, 0) << compiled.Errors;
  ExpectTheExampleShowsAnArticle(scratch.Folder() / "pkgconfig-host",
                                 scratch.Folder() / "pkgconfig-shot.png");
}

}  // namespace
