// The three ways mxhost runs: a scenario headless, the tour, and the interactive window. Each
// returns the program's exit status.
#pragma once

#include "host_options.h"
#include "host_session.h"

// The trace on standard output; 1 when a line gave an error.
int RunScenarioMode(const HostOptions& options, SessionSettings settings);
// Screenshots into --shots or a new folder, errors on standard error; 1 when a step failed.
int RunTourMode(const HostOptions& options, SessionSettings settings);
// The SDL2 window until the user closes it (or --frames, --seconds); 3 without a display.
int RunWindowMode(const HostOptions& options, SessionSettings settings);
