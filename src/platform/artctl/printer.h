// The printer: a print job becomes a text file in the print folder (print/ in the scratch
// folder, or in the content folder while there is none, unless the host names another), named
// after the job and numbered: print/article-1.txt, print/article-2.txt, print/picture-1.txt ...
// Beside each text file the job is also laid out on A4 pages as a PDF of the same name
// (print/article-1.pdf): the header lines, the title and the text in the font the text is shown
// in, and a media job's picture above its text. A job takes the first number for which neither
// file exists, and makes both files new (O_EXCL), so that no file is ever overwritten: not an
// earlier job, nor a PDF kept without its text file, nor a file that another process made.
// A job that was written is traced as `print-job "FILE"`, and its PDF as `print-pdf "FILE"`,
// FILE as the settings library's ShownContentPath shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TDib;

namespace printer {

// Empty: print/ in the scratch folder, or in the content folder without one.
void SetPrintFolder(const std::string& folder);
std::string PrintFolder();

struct Job {
  // Names the files: letters and digits are kept, anything else becomes '-'.
  std::string Name;
  std::vector<std::string> Header;  // the print header's lines, a blank line after them
  std::string Title;                // a blank line after it
  std::string Text;                 // one paragraph a line
  // The face and the height (in pixels, as a font's height is given) the text is shown in.
  std::string FontFace = "MS Sans Serif";
  int FontHeight = -13;
  const TDib* Picture = nullptr;  // a media job's picture or map, not owned
};

// Writes one job. Returns the text file's path, or an empty text (and a report) when it could
// not be written; a PDF that cannot be written is reported and leaves the text file.
std::string Print(const Job& job);
// A job of `text` alone.
std::string Print(std::string_view name, std::string_view text);

// What became of a job: the full path of what was written (its PDF, or its text file when no
// PDF could be written), or why nothing could be.
struct Outcome {
  std::string File;    // empty when the job could not be written
  std::string Failed;  // what could not be written (the job, or its PDF): a file or the folder
  std::string Reason;  // why not
};

// Told of each job after its trace lines and reports (the host names it on its status line).
// Returns the observer installed before (empty: none).
using JobObserver = std::function<void(const Outcome& outcome)>;
JobObserver SetJobObserver(JobObserver observer);

}  // namespace printer
