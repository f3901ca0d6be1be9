// Running the built mxhost as a user would: a child process on a scenario, its standard output
// read back as trace lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

struct HostRun {
  int Status = -1;
  std::vector<std::string> Lines;  // standard output, line by line
  std::string Errors;              // standard error
};

std::filesystem::path HostProgram();
std::filesystem::path TestModule();
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// Runs `mxhost ARGS...` (arguments are quoted for the shell) and waits for it; `env` items
// ("NAME=VALUE" sets, "-u NAME" unsets) change its environment.
HostRun RunHost(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
// Runs `mxhost run` on the scenario text with the test module and `folder` for shots.
HostRun RunScenario(const ScratchFolder& folder, const std::string& script,
                    const std::vector<std::string>& moreArgs = {});

// The index of the first line at or after `from` equal to `line`, or -1.
int FindLine(const std::vector<std::string>& lines, const std::string& line, int from = 0);
// All lines, one per line, to show in a failure message.
std::string Joined(const std::vector<std::string>& lines);
