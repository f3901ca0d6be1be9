// Running the built programs (mxcontent, mxhost) as an author runs them: arguments quoted for the
// shell, standard output and standard error read back apart.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shell_quoted.h"

struct ProgramRun {
  int Status = -1;
  std::string Out;
  std::string Errors;

  // The lines of standard output.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(Out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Runs PROGRAM ARGS... (a program of the build's bin/ folder when the name has no '/').
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
  const ScratchFolder scratch("mx-run");
  const std::string errors = scratch.File("stderr.txt");
  std::string command = ShellQuoted(
      program.find('/') == std::string::npos ? std::string(MX_BIN_DIR) + "/" + program : program);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " 2>" + ShellQuoted(errors) + " </dev/null";
  ProgramRun run;
  if (std::optional<CommandResult> ran = RunCommand(command)) {
    run.Status = ran->Status;
    run.Out = std::move(ran->Out);
  }
  run.Errors = ReadText(errors);
  return run;
}

// The 1-based line of the first line of the file that holds `text`; 0 when none does.
inline int LineHolding(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.find(text) != std::string::npos) return number;
  }
  return 0;
}

// Puts `replacement` in place of the first `text` in the file; false when it is not there.
inline bool ReplaceInFile(const std::filesystem::path& file, const std::string& text,
                          const std::string& replacement) {
  std::string content = ReadText(file);
  const std::size_t at = content.find(text);
  if (at == std::string::npos) return false;
  content.replace(at, text.size(), replacement);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  return true;
}

// The articles of a source or content folder, in files of their own and in bundles, by the names
// they give.
inline std::map<std::string, std::string> ArticlesByName(const std::filesystem::path& folder) {
  std::map<std::string, std::string> articles;
  const auto add = [&articles](const std::string& text) {
    const std::size_t name = text.find("Name: ") + 6;
    articles[text.substr(name, text.find('\n', name) - name)] = text;
  };
  for (const auto& entry : std::filesystem::directory_iterator(folder / "articles")) {
    const std::string text = ReadText(entry.path());
    if (entry.path().extension() != ".arts") {
      add(text);
      continue;
    }
    // A bundle: its parts after their marker lines, the passages an article names put at the
    // start of its text as a reader reads it.
    std::map<std::string, std::string> passages;
    std::vector<std::string> bundled;
    std::string* part = nullptr;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line == "[article]") {
        part = &bundled.emplace_back();
      } else if (line.starts_with("[passage ")) {
        part = &passages[line.substr(9, line.size() - 10)];
      } else if (part) {
        *part += line + "\n";
      }
    }
    for (std::string& article : bundled) {
      const std::size_t key = article.find("Passages: ");
      if (key != std::string::npos) {
        std::istringstream numbers(article.substr(key + 10, article.find('\n', key) - key - 10));
        std::string shared;
        for (std::string number; numbers >> number;)
          shared += (shared.empty() ? "" : "\n") + passages[number];
        const std::size_t body = article.find("[text]\n") + 7;
        article.insert(body, shared + (article.size() > body ? "\n" : ""));
      }
      add(article);
    }
  }
  return articles;
}
