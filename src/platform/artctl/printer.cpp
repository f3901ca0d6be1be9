/*
 * Turns a job into a numbered text file with a PDF beside it. Print claims a free number by
 * creating both files, WriteJob fills and closes them, and the resulting Outcome goes to the
 * installed observer. The text file decides success: when it fails the PDF goes too, while a
 * failed PDF leaves the text file in place. The chosen folder and the observer are shared by all
 * jobs.
 */
#include "printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "../settings/cd_path.h"
#include "../settings/reporter.h"
#include "../win/trace_lines.h"
#include "base/write_all.h"
#include "pdf_pages.h"

namespace printer {
namespace {

namespace fs = std::filesystem;

std::string& ChosenFolder() {
  static std::string folder;
  return folder;
}

std::string JobName(std::string_view job) {
  std::string name;
  // "A b.1" becomes "A-b-1"; no slash or dot gets through, so the name cannot lead out of the
  // folder. The cast is needed because isalnum is undefined for negative values.
  for (const char c : job) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
  return name.empty() ? "job" : name;
}

JobObserver& Installed() {
  static JobObserver observer;
  return observer;
}

}  // namespace

JobObserver SetJobObserver(JobObserver observer) {
  return std::exchange(Installed(), std::move(observer));
}

void SetPrintFolder(const std::string& folder) { ChosenFolder() = folder; }

std::string PrintFolder() {
  if (!ChosenFolder().empty()) return ChosenFolder();
  return (fs::path(WritableFolder().empty() ? ContentFolder() : WritableFolder()) / "print")
      .string();
}

namespace {

std::string TextOf(const Job& job) {
  std::string text;
  for (const std::string& line : job.Header) text += line + "\n";
  if (!job.Header.empty()) text += "\n";
  if (!job.Title.empty()) text += job.Title + "\n\n";
  return text + job.Text;
}

// A new file, made for the job alone; -1 with errno set (EEXIST when the name is taken).
int NewFile(const fs::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Reports what could not be written and tells the observer.
Outcome Failed(std::string written, const fs::path& failed, std::string reason) {
  reporter(("The print job could not be written to " + failed.string() + ": " + reason).c_str(),
           "printer::Print", ZRF_ERROR, "printer", __LINE__);
  return {std::move(written), failed.string(), std::move(reason)};
}

void Tell(const Outcome& outcome) {
  // The observer is called through a copy, so it may install another one while it runs.
  if (const JobObserver observer = Installed()) observer(outcome);
}

// The text file written as `file` (made new as `fd`, closed here) and the PDF beside it (made
// new as `pdfFd`, or -1 when it could not be, with `pdfProblem`).
Outcome WriteJob(const Job& job, const fs::path& file, int fd, const fs::path& pdf, int pdfFd,
                 std::string pdfProblem) {
  std::string problem;
  if (!base::WriteAll(fd, TextOf(job))) problem = std::strerror(errno);
  // The file is closed even after a failed write, but the first error is the one kept. Closing can
  // itself report that data was not stored.
  if (close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  if (!problem.empty()) {
    std::error_code ignored;
    fs::remove(file, ignored);
    if (pdfFd >= 0) {
      close(pdfFd);
      fs::remove(pdf, ignored);
    }
    return Failed({}, file, problem);
  }
  trace::PrintJob(ShownContentPath(file.string()));
  // A `pdfFd` of -1 skips to the report at the end, with the reason the caller passed in.
  if (pdfFd >= 0) {
    pdfProblem = WritePdf(job, pdfFd);
    if (close(pdfFd) != 0 && pdfProblem.empty()) pdfProblem = std::strerror(errno);
    if (pdfProblem.empty()) {
      trace::PrintPdf(ShownContentPath(pdf.string()));
      return {pdf.string(), {}, {}};
    }
    std::error_code ignored;
    fs::remove(pdf, ignored);
  }
  return Failed(file.string(), pdf, pdfProblem);
}

}  // namespace

std::string Print(const Job& job) {
  const fs::path folder = PrintFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string name = JobName(job.Name);
  fs::path failed = folder;
  // Reported only when the loop runs out of numbers; an open that fails for another cause replaces
  // it.
  std::string problem = error ? error.message() : "no free name";
  for (int number = 1; number < 100000; ++number) {
    const std::string stem = name + "-" + std::to_string(number);
    const fs::path file = folder / (stem + ".txt");
    const fs::path pdf = folder / (stem + ".pdf");
    const int fd = NewFile(file);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      failed = file;
      problem = std::strerror(errno);
      break;
    }
    const int pdfFd = NewFile(pdf);
    // The number must be free for both names: with article-1.pdf present but no article-1.txt, the
    // text file just made is removed and the job goes on to article-2.
    if (pdfFd < 0 && errno == EEXIST) {
      close(fd);
      fs::remove(file, error);
      continue;
    }
    const Outcome outcome =
        WriteJob(job, file, fd, pdf, pdfFd, pdfFd < 0 ? std::strerror(errno) : "");
    Tell(outcome);
    // Outcome.File names the PDF when there is one, so the text file's path is returned instead.
    return outcome.File.empty() ? std::string() : file.string();
  }
  Tell(Failed({}, failed, problem));
  return {};
}

std::string Print(std::string_view name, std::string_view text) {
  Job job;
  job.Name = name;
  job.Text = text;
  return Print(job);
}

}  // namespace printer
