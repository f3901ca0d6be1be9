// The command line of mxhost: the mode (interactive window, scenario run, tour, help) and the
// options that every mode shares.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class HostMode { Interactive, Run, Tour, Help };

struct HostOptions {
  HostMode Mode = HostMode::Interactive;
  std::string Script;       // the scenario of `run`, or of --script in the window ("-": stdin)
  std::string ContentDir;   // empty: the build's content folder
  std::string ProfilePath;  // empty: a scratch copy of the content's profile
  std::string ShotsDir;     // empty: the current folder for `run`, a new folder for `tour`
  std::string DocsDir;      // where `docshot` writes; empty: nowhere
  std::string ModulePath;   // empty: the build's module in ../lib beside the program
  std::string PrintDir;     // empty: the scratch folder (the tour: beside its screenshots)
  std::string PdfFolder;    // the window saves its print jobs' PDFs there; empty: the default
                            // printer, else the documents folder
  // Whether the host opens the work's first article at start; unset: only in the window
  // without a script, and in the tour.
  std::optional<bool> StartArticle;
  int Frames = 0;      // the window closes after this many frames (0: when the user closes it)
  double Seconds = 0;  // ... or after this many seconds
};

// Throws std::invalid_argument with a message for the user on a bad command line.
HostOptions ParseHostOptions(const std::vector<std::string>& args);
const char* HostHelpText();
