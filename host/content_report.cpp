/*
 * Gets the list of faults of a content folder, recorded or freshly checked, and writes it to the
 * given stream. A folder that is no content folder ends the report early with false. Otherwise the
 * list is walked once in its own order, warnings and faults mixed, and the result is true however
 * many faults there are.
 */
#include "content_report.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content_check/check_record.h"
#include "content_check/content_check.h"

namespace {

// Beyond these, the list names the command that gives the rest.
constexpr std::size_t kFaultsListed = 10;

}  // namespace

bool ReportContentFaults(const std::filesystem::path& folder, const std::filesystem::path& profile,
                         std::ostream& out) {
  using contentcheck::Severity;
  // A folder that `mxcontent build` checked and that is as it was then need not be checked again.
  std::optional<std::vector<contentcheck::Fault>> recorded;
  // The record is asked for only without a separate profile; given one, the full check runs with
  // it.
  if (profile.empty()) recorded = contentcheck::RecordedFaults(folder);
  const std::vector<contentcheck::Fault> faults =
      recorded ? std::move(*recorded) : contentcheck::CheckContentFolder(folder, profile);
  const std::string name = folder.string();
  if (contentcheck::IsNoContentFolder(faults)) {
    out << "mxhost: " << name << " is not a content folder:\n";
    for (const contentcheck::Fault& fault : faults) out << "  " << FaultText(fault) << "\n";
    return false;
  }
  const auto count = static_cast<std::size_t>(std::count_if(
      faults.begin(), faults.end(), [](const auto& f) { return f.Level == Severity::Fault; }));
  if (count > 0) {
    out << "mxhost: the content folder " << name << " has " << count
        << (count == 1 ? " fault" : " faults") << "; going on:\n";
  }
  std::size_t listed = 0;
  for (const contentcheck::Fault& fault : faults) {
    // Warnings take none of the ten places: 12 faults and 3 warnings give 10 fault lines, all 3
    // warnings and "2 more".
    if (fault.Level == Severity::Warning) {
      out << "mxhost: " << FaultText(fault) << "\n";
    } else if (listed++ < kFaultsListed) {
      out << "  " << FaultText(fault) << "\n";
    }
  }
  if (count > kFaultsListed) {
    out << "  ... and " << count - kFaultsListed << " more: `mxcontent check " << name
        << "` lists them all\n";
  }
  return true;
}
