/*
 * Runs the host program as a child process through a shell command line and gathers what it
 * printed. RunScenario writes the script into the caller's folder and hands the arguments to
 * RunHost, which returns the status, output lines and error text; FindLine and Joined then serve
 * the tests' checks on those lines.
 */
#include "host_process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/shell_quoted.h"

namespace fs = std::filesystem;

fs::path HostProgram() { return fs::path(MX_BIN_DIR) / "mxhost"; }
fs::path TestModule() { return fs::path(MX_LIB_DIR) / "libmxhost_testmodule.so"; }

std::string ReadFile(const fs::path& path) { return ReadText(path); }

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

HostRun RunHost(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  const ScratchFolder scratch("mxhost-test");
  const fs::path errors = scratch / "stderr.txt";
  std::string command = "env";
  // Not quoted, so that "-u NAME" reaches env as two words; a value with a space would be split
  // the same way.
  for (const std::string& item : env) command += " " + item;
  command += " " + ShellQuoted(HostProgram().string());
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  // Errors go to their own file, so they never mix with the trace lines; the empty input gives end
  // of file at once.
  command += " 2>" + ShellQuoted(errors.string()) + " </dev/null";
  const std::optional<CommandResult> ran = RunCommand(command);
  if (!ran) throw std::runtime_error("cannot start " + command);
  HostRun run;
  run.Status = ran->Status;
  std::istringstream lines(ran->Out);
  for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
  run.Errors = ReadFile(errors);
  return run;
}

HostRun RunScenario(const ScratchFolder& folder, const std::string& script,
                    const std::vector<std::string>& moreArgs) {
  const fs::path file = folder / "scenario.scn";
  WriteFile(file, script);
  std::vector<std::string> args = {
      "run", file.string(), "--module", TestModule().string(), "--shots", folder.Folder().string()};
  // These come last: a caller's own --module is added after the test module's, not put in its
  // place.
  args.insert(args.end(), moreArgs.begin(), moreArgs.end());
  return RunHost(args);
}

int FindLine(const std::vector<std::string>& lines, const std::string& line, int from) {
  // A negative start counts as 0, and one past the end gives -1.
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i) {
    if (lines[i] == line) return i;
  }
  return -1;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}
