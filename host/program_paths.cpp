#include "program_paths.h"

namespace fs = std::filesystem;

namespace {

// The folder of the running program.
fs::path ProgramFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

bool RunsInBuildTree() {
  std::error_code ec;
  return fs::equivalent(ProgramFolder(), MX_BUILD_BIN_DIR, ec);
}

// Beside the program: the build tree's folder when it runs there, else the installed one, given
// relative to the program's folder.
fs::path Beside(const char* inBuildTree, const char* installedRelative) {
  if (RunsInBuildTree()) return inBuildTree;
  return (ProgramFolder() / installedRelative).lexically_normal();
}

}  // namespace

fs::path DefaultModulePath() { return Beside(MX_BUILD_MODULE, MX_INSTALLED_MODULE); }

fs::path DefaultContentFolder() { return Beside(MX_BUILD_CONTENT_DIR, MX_INSTALLED_CONTENT_DIR); }
