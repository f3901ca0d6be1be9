// mxhost: the host program of the article-media module. See `mxhost --help`.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "host_modes.h"

namespace fs = std::filesystem;

namespace {

// The module of the build, in lib/ beside the bin/ folder that holds this program.
fs::path DefaultModulePath() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return (program.parent_path() / ".." / "lib" / "libarticlemedia.so").lexically_normal();
}

SessionSettings SettingsFrom(const HostOptions& options) {
  SessionSettings settings;
  settings.ContentDir =
      options.ContentDir.empty() ? fs::path(MX_CONTENT_DIR) : fs::path(options.ContentDir);
  settings.ProfilePath = options.ProfilePath;
  settings.ModulePath =
      options.ModulePath.empty() ? DefaultModulePath() : fs::path(options.ModulePath);
  settings.ShotsDir = options.ShotsDir;
  if (!fs::is_directory(settings.ContentDir)) {
    std::cerr << "mxhost: there is no content folder " << settings.ContentDir.string()
              << "; going on without content\n";
  }
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  try {
    options = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "mxhost: " << e.what() << "\nTry `mxhost --help`.\n";
    return 2;
  }
  try {
    switch (options.Mode) {
      case HostMode::Help:
        std::cout << HostHelpText();
        return 0;
      case HostMode::Run:
        return RunScenarioMode(options, SettingsFrom(options));
      case HostMode::Tour:
        return RunTourMode(options, SettingsFrom(options));
      case HostMode::Interactive:
        return RunWindowMode(options, SettingsFrom(options));
    }
  } catch (const std::exception& e) {
    std::cerr << "mxhost: " << e.what() << "\n";
  }
  return 2;
}
