// A fault that the content check finds in a content folder: how grave it is, where it is (a
// file of the folder and a line of it) and what is wrong.
#pragma once

#include <string>
#include <vector>

namespace contentcheck {

enum class Severity {
  NotContent,  // the folder is no content folder: nothing could be shown from it
  Fault,       // a reader would meet something missing, blank or refused
  Warning,     // a lack of this machine rather than of the content
};

struct Fault {
  Severity Level = Severity::Fault;
  std::string File;  // its path inside the content folder; "" for the folder itself
  int Line = 0;      // 1-based; 0 for the file as a whole
  std::string Message;
};

// "FILE:LINE: message", "FILE: message", or the message alone; a warning's message begins
// with "warning: ".
std::string FaultText(const Fault& fault);

// True when one of the faults says the folder is no content folder.
bool IsNoContentFolder(const std::vector<Fault>& faults);

}  // namespace contentcheck
