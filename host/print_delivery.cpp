/*
 * Delivers a finished PDF and returns a sentence saying where it went or why it could not go. A
 * configured folder takes every job; otherwise the default printer is tried, and the documents
 * folder serves when there is no printer or it refuses. Saving never replaces an existing file.
 */
#include "print_delivery.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/c_deleter.h"
#include "platform/base/regular_file.h"
#include "platform/base/write_all.h"

namespace fs = std::filesystem;

namespace {

// Adapts the CUPS call, which frees an array, to the single destination that cupsGetNamedDest
// returns.
void FreeDestination(cups_dest_t* destination) { cupsFreeDests(1, destination); }
using Destination = std::unique_ptr<cups_dest_t, CDeleter<FreeDestination>>;

// The job's name without the number the printer gave it: "Volcanoes" for Volcanoes-1.pdf.
std::string JobTitle(const fs::path& pdf) {
  std::string stem = pdf.stem().string();
  const std::size_t dash = stem.rfind('-');
  // Only a last part made wholly of digits is dropped: "Apollo-11-2" gives "Apollo-11", while
  // "Jean-Paul" stays.
  if (dash != std::string::npos && dash + 1 < stem.size() &&
      stem.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
    stem.resize(dash);
  }
  return stem.empty() ? "job" : stem;
}

// Copies the PDF into `folder` as a new file; its path, or "" with `problem` set.
fs::path SaveInto(const fs::path& folder, const fs::path& pdf, std::string& problem) {
  std::error_code error;
  // The call also returns false when the folder is already there, so only false together with an
  // error is a failure.
  if (!fs::create_directories(folder, error) && error) {
    problem = "cannot make " + folder.string() + ": " + error.message();
    return {};
  }
  const std::optional<std::string> bytes = base::ReadRegularFile(pdf.string(), problem);
  if (!bytes) return {};
  const std::string title = JobTitle(pdf);
  // The first copy has the plain title, the next ones "-2", "-3" and so on.
  for (int number = 1; number < 100000; ++number) {
    const fs::path file =
        folder / (title + (number == 1 ? "" : "-" + std::to_string(number)) + ".pdf");
    // O_EXCL makes the test for a free name and the creation one step, so a file that appears
    // meanwhile is not overwritten; the loop goes on to the next number.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      problem = file.string() + ": " + std::strerror(errno);
      return {};
    }
    const bool written = base::WriteAll(fd, *bytes);
    // The close comes first in the condition so that it runs even after a failed write. It can
    // itself report a late write error, and in either case the partial file is removed.
    if (close(fd) != 0 || !written) {
      problem = file.string() + ": " + std::strerror(errno);
      fs::remove(file, error);
      return {};
    }
    return file;
  }
  problem = folder.string() + ": no free name";
  return {};
}

std::string Saved(const fs::path& folder, const fs::path& pdf, const std::string& before) {
  std::string problem;
  const fs::path saved = SaveInto(folder, pdf, problem);
  if (saved.empty()) return before + "Could not save the PDF: " + problem;
  return before + "Saved as PDF: " + saved.string();
}

}  // namespace

fs::path DocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  if (std::FILE* answer = popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r")) {
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, answer) != nullptr;
    pclose(answer);
    std::string named = read ? line : "";
    while (!named.empty() && (named.back() == '\n' || named.back() == '\r')) named.pop_back();
    std::error_code error;
    // xdg-user-dir answers with the home folder itself when no documents folder is set, so that
    // answer is passed over. No answer at all leaves an empty, relative path and also falls back
    // to Documents. The folder need not exist, as SaveInto makes it.
    if (fs::path(named).is_absolute() && !fs::equivalent(named, home, error)) return named;
  }
  return fs::path(home) / "Documents";
}

PrintDelivery::PrintDelivery(fs::path pdfFolder) : PdfFolder(std::move(pdfFolder)) {}

std::string PrintDelivery::Deliver(const fs::path& pdf) const {
  if (!PdfFolder.empty()) return Saved(PdfFolder, pdf, {});
  std::string before;
  // A null name asks CUPS for the default printer.
  if (const Destination printer(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)); printer) {
    const std::string title = JobTitle(pdf);
    const int job = cupsPrintFile(printer->name, pdf.c_str(), title.c_str(), 0, nullptr);
    // CUPS gives 0 for a job it did not take; the reason is then put before the outcome of saving.
    if (job > 0) {
      return "Sent to the printer " + std::string(printer->name) + " (job " + std::to_string(job) +
             "): " + title;
    }
    before = "The printer " + std::string(printer->name) + " refused the job (" +
             cupsLastErrorString() + "). ";
  }
  const fs::path documents = DocumentsFolder();
  if (documents.empty()) return before + "Could not save the PDF: there is no home folder";
  return Saved(documents, pdf, before);
}
