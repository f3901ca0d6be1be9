// A shell command run to its end: what it printed on standard output and how it ended.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <string>

struct CommandResult {
  int Status = -1;  // as the shell's $?: the exit status, or 128 and the signal that ended it
  std::string Out;
};

// Runs the command through the shell; nothing when it could not be started.
inline std::optional<CommandResult> RunCommand(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  CommandResult result;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.Out.append(buffer, got);
  const int status = pclose(pipe);
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}
