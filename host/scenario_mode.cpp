#include <fstream>
#include <iostream>

#include "front_end.h"
#include "host_modes.h"
#include "scenario_runner.h"
#include "trace_output.h"

int RunScenarioMode(const HostOptions& options, SessionSettings settings) {
  settings.OpenFirstArticle = options.StartArticle.value_or(false);
  std::ifstream file;
  if (options.Script != "-") {
    file.open(options.Script);
    if (!file) {
      std::cerr << "mxhost: cannot read the scenario " << options.Script << "\n";
      return 2;
    }
  }
  std::istream& script = options.Script == "-" ? std::cin : file;
  const auto front = MakeNullFrontEnd();
  HostSession session(settings, *front);
  // The trace is the scenario's: it starts once the host stands and ends before it is taken down.
  trace::SetSink(LinesTo(stdout));
  const int errors = ScenarioRunner(session).Run(script);
  trace::SetSink({});
  return errors == 0 ? 0 : 1;
}
