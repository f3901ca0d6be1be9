// mxhost: the host program of the article-media module. See `mxhost --help`.
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content_report.h"
#include "host_modes.h"
#include "profile_file.h"
#include "program_paths.h"
#include "reader_folder.h"

namespace fs = std::filesystem;

namespace {

// A path of the command line as the run uses it everywhere (sounds, viewers, print headers,
// PDFs): absolute, from the folder the host was started in. Empty stays empty.
fs::path Absolute(const std::string& path) {
  return path.empty() ? fs::path() : fs::absolute(path);
}

SessionSettings SettingsFrom(const HostOptions& options) {
  SessionSettings settings;
  settings.ContentDir =
      options.ContentDir.empty() ? DefaultContentFolder() : Absolute(options.ContentDir);
  settings.ProfilePath = Absolute(options.ProfilePath);
  settings.ModulePath =
      options.ModulePath.empty() ? DefaultModulePath() : Absolute(options.ModulePath);
  settings.ShotsDir = Absolute(options.ShotsDir);
  settings.DocsDir = Absolute(options.DocsDir);
  settings.PrintDir = Absolute(options.PrintDir);
  settings.PrintDirNamed = options.PrintDir;
  settings.PdfFolder = Absolute(options.PdfFolder);
  return settings;
}

// A folder of screenshots named by an option that stands there as something else: every
// screenshot would fail, so the run does not start. "" when each is a folder or not there yet.
// (A print folder that cannot be used is said on the status line at each print, as a full disk
// is.)
std::string FolderOptionProblem(const HostOptions& options) {
  const std::pair<const char*, const std::string*> folders[] = {{"--shots", &options.ShotsDir},
                                                                {"--docs", &options.DocsDir}};
  for (const auto& [name, path] : folders) {
    std::error_code error;
    if (path->empty() || !fs::exists(*path, error) || fs::is_directory(*path, error)) continue;
    return std::string(name) + " " + *path + " is " +
           (fs::is_regular_file(*path, error) ? "a file" : "no folder") +
           ": it names the folder to write into";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond a file-size limit (ulimit -f) then fails as on a full disk and is reported,
  // rather than ending the host by a signal that would leave its scratch folder behind.
  signal(SIGXFSZ, SIG_IGN);
  HostOptions options;
  try {
    options = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "mxhost: " << e.what() << "\nTry `mxhost --help`.\n";
    return 2;
  }
  if (options.Mode == HostMode::Help) {
    std::cout << HostHelpText();
    return 0;
  }
  if (const std::string problem = FolderOptionProblem(options); !problem.empty()) {
    std::cerr << "mxhost: " << problem << "\n";
    return 2;
  }
  try {
    SessionSettings settings = SettingsFrom(options);
    if (!settings.ProfilePath.empty()) {
      if (const std::string problem = ProfileFileProblem(settings.ProfilePath); !problem.empty()) {
        std::cerr << "mxhost: " << problem << "\n";
        return 2;
      }
      // A new profile is made as the reader's folder is: from the content's. Without one to make
      // it from, the check below says what the folder lacks.
      if (fs::is_regular_file(settings.ContentDir / "profile.ini")) {
        if (const std::string problem = MakeProfileFrom(settings.ProfilePath, settings.ContentDir);
            !problem.empty()) {
          std::cerr << "mxhost: cannot make the profile " << settings.ProfilePath.string() << ": "
                    << problem << "\n";
          return 2;
        }
      }
      if (options.Mode == HostMode::Interactive)
        settings.SessionFile = settings.ProfilePath.parent_path() / "session.txt";
    }
    // The window's reader's folder is made once the window stands (window_mode.cpp); a profile
    // that the reader has there already is the one checked.
    fs::path checked = settings.ProfilePath;
    if (checked.empty() && options.Mode == HostMode::Interactive) {
      std::string ignored;
      const fs::path folder = ReaderFolderFor(settings.ContentDir, ignored);
      std::error_code error;
      if (!folder.empty() && fs::is_regular_file(folder / "profile.ini", error))
        checked = folder / "profile.ini";
    }
    if (!ReportContentFaults(settings.ContentDir, checked, std::cerr)) return 2;
    if (options.Mode == HostMode::Run) return RunScenarioMode(options, settings);
    if (options.Mode == HostMode::Tour) return RunTourMode(options, settings);
    return RunWindowMode(options, settings);
  } catch (const std::exception& e) {
    std::cerr << "mxhost: " << e.what() << "\n";
  }
  return 2;
}
