#include <iostream>
#include <sstream>

#include "front_end.h"
#include "host_modes.h"
#include "platform/win/trace.h"
#include "scenario_runner.h"
#include "tour.h"

namespace fs = std::filesystem;

int RunTourMode(const HostOptions& options, SessionSettings settings) {
  if (settings.ShotsDir.empty()) {
    settings.ShotsDir =
        base::MakeUniqueFolder(std::filesystem::temp_directory_path(), "mxhost-tour");
  }
  // The tour's print jobs are kept beside its screenshots; it starts on the work's first article.
  if (settings.PrintDir.empty()) {
    settings.PrintDir = settings.ShotsDir / "print";
    settings.PrintDirNamed =
        (options.ShotsDir.empty() ? settings.ShotsDir : fs::path(options.ShotsDir)) / "print";
  }
  settings.OpenFirstArticle = options.StartArticle.value_or(true);
  // Only what went wrong is worth a reader's attention here; the shots are the tour's output.
  trace::SetSink([](std::string_view line) {
    if (line.starts_with("error ")) std::cerr << "mxhost: tour " << line << "\n";
  });
  const auto front = MakeNullFrontEnd();
  int errors = 0;
  int shots = 0;
  {
    HostSession session(settings, *front);
    ScenarioRunner runner(session);
    std::istringstream script(kTourScript);
    errors = runner.Run(script);
    shots = runner.ShotsWritten();
  }
  std::cout << "mxhost: the tour wrote " << shots << " screenshot" << (shots == 1 ? "" : "s")
            << " to " << settings.ShotsDir.string() << "\n";
  return errors == 0 ? 0 : 1;
}
