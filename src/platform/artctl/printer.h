// The printer: a print job becomes a text file in the print folder (print/ in the scratch
// folder, or in the content folder while there is none, unless the host names another), named
// after the job and numbered so that no earlier job is overwritten: print/article-1.txt,
// print/article-2.txt, print/picture-1.txt ... A job that was written is traced as
// `print-job "FILE"`, FILE as the settings library's ShownContentPath shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace printer {

// Empty: print/ in the scratch folder, or in the content folder without one.
void SetPrintFolder(const std::string& folder);
std::string PrintFolder();

// Writes one job; `job` names it (letters and digits are kept, anything else becomes '-').
// Returns the file's path, or an empty text (and a report) when it could not be written.
std::string Print(std::string_view job, std::string_view text);

// Told of the full path of each job written, after its trace line (the host names it on its
// status line). Returns the observer installed before (empty: none).
using JobObserver = std::function<void(const std::string& file)>;
JobObserver SetJobObserver(JobObserver observer);

}  // namespace printer
