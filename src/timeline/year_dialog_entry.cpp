// The entry point `yeardlg`: the host calls it with the text that a timeline's go-to-year button
// dispatched.
#include <new>
#include <string>

#include "entry/dialog_entry.h"
#include "entry/window_handle_text.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/hour_glass.h"
#include "year_dialog.h"

HWND yeardlg(HWND parent, const char* commandString) {
  const ZHourGlass wait;
  std::string value;
  if (!ZCmdLine(commandString ? commandString : "").GetValue("TimelineHandle", value)) return 0;
  const HWND handle = ReadWindowHandle(value);
  if (!handle) return 0;
  auto* timeline = dynamic_cast<MxTimeline*>(GetWindowPtr(handle));
  if (!timeline) return 0;

  return CreateCentredDialog(new (std::nothrow) MxYearDialog(GetWindowPtr(parent), timeline));
}
