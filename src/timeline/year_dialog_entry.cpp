// The entry point `yeardlg`: the host calls it with the text that a timeline's go-to-year button
// dispatched.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/settings/cmd_line.h"
#include "platform/settings/hour_glass.h"
#include "year_dialog.h"

namespace {

// The handle written as "%d" reads it: a decimal int, or 0 when there is none there.
HWND HandleFrom(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<HWND>(static_cast<std::uint32_t>(value));
}

}  // namespace

HWND yeardlg(HWND parent, const char* commandString) {
  const ZHourGlass wait;
  std::string value;
  if (!ZCmdLine(commandString ? commandString : "").GetValue("TimelineHandle", value)) return 0;
  const HWND handle = HandleFrom(value);
  if (!handle) return 0;
  auto* timeline = dynamic_cast<MxTimeline*>(GetWindowPtr(handle));
  if (!timeline) return 0;

  auto* dialog = new (std::nothrow) MxYearDialog(GetWindowPtr(parent), timeline);
  if (!dialog) return 0;
  dialog->CenterWindow(0, 36, 640, 396);
  if (!dialog->Create()) {
    delete dialog;
    return 0;
  }
  return dialog->GetHandle();
}
