// Reading a PDF back as a reader of it would, with the distribution's PDF tools (poppler-utils):
// its text, its number of pages and of pictures. Each answer is empty when the tool is missing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/command_output.h"
#include "support/shell_quoted.h"

// What the command printed, or nothing when it could not be run or failed.
inline std::optional<std::string> CommandOutput(const std::string& command) {
  std::optional<CommandResult> run = RunCommand(command + " 2>/dev/null");
  if (!run || run->Status != 0) return std::nullopt;
  return std::move(run->Out);
}

inline bool HavePdfTools() { return CommandOutput("pdftotext -v").has_value(); }

// The text of each page, as pdftotext extracts it.
inline std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf) {
  const auto text = CommandOutput("pdftotext " + ShellQuoted(pdf) + " -");
  if (!text) return std::nullopt;
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text->find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text->substr(start, feed - start));
  return pages;
}

// The number of pictures on the pages (pdfimages -list: two lines of heading, one a picture).
inline std::optional<int> PdfPictureCount(const std::filesystem::path& pdf) {
  const auto list = CommandOutput("pdfimages -list " + ShellQuoted(pdf));
  if (!list) return std::nullopt;
  int lines = 0;
  for (const char c : *list) lines += c == '\n';
  return lines - 2;
}

// The words of a text, in order: the same text laid out in other lines gives the same words.
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}
