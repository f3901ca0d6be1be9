/*
 * Puts a fault into one line of text, and tells from a list of faults whether the folder was
 * turned down as a whole.
 */
#include "content_fault.h"

#include <algorithm>

namespace contentcheck {

std::string FaultText(const Fault& fault) {
  std::string text;
  if (!fault.File.empty()) {
    text = fault.File;
    if (fault.Line > 0) text += ":" + std::to_string(fault.Line);
    text += ": ";
  }
  if (fault.Level == Severity::Warning) text += "warning: ";
  return text + fault.Message;
}

// An empty list gives false.
bool IsNoContentFolder(const std::vector<Fault>& faults) {
  return std::any_of(faults.begin(), faults.end(),
                     [](const Fault& f) { return f.Level == Severity::NotContent; });
}

}  // namespace contentcheck
