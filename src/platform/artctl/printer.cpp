#include "printer.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <utility>

#include "../settings/cd_path.h"
#include "../settings/reporter.h"
#include "../win/trace_lines.h"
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

}  // namespace

std::string Print(const Job& job) {
  const fs::path folder = PrintFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string name = JobName(job.Name);
  for (int number = 1; number < 100000; ++number) {
    const fs::path file = folder / (name + "-" + std::to_string(number) + ".txt");
    if (fs::exists(file, error)) continue;
    std::ofstream out(file, std::ios::binary);
    out << TextOf(job);
    out.close();
    if (!out) break;
    trace::PrintJob(ShownContentPath(file.string()));
    fs::path shown = file;
    const fs::path pdf = fs::path(file).replace_extension(".pdf");
    if (const std::string why = WritePdf(job, pdf.string()); why.empty()) {
      trace::PrintPdf(ShownContentPath(pdf.string()));
      shown = pdf;
    } else {
      reporter(("The print job could not be written to " + pdf.string() + ": " + why).c_str(),
               "printer::Print", ZRF_ERROR, "printer", __LINE__);
    }
    if (const JobObserver observer = Installed()) observer(shown.string());
    return file.string();
  }
  reporter(("The print job could not be written to " + folder.string()).c_str(), "printer::Print",
           ZRF_ERROR, "printer", __LINE__);
  return {};
}

std::string Print(std::string_view name, std::string_view text) {
  Job job;
  job.Name = name;
  job.Text = text;
  return Print(job);
}

}  // namespace printer
