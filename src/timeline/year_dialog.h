/// @file
/// MxYearDialog: the go-to-year dialog. The user types a year (digits only), chooses its era and
/// presses Enter; the timeline window it serves then goes to the event of that year. The host
/// makes it through the entry point `yeardlg`, which the timeline's go-to-year button asks for.
#pragma once

#include <string>

#include "entry/export.h"
#include "platform/controls/selection_button_holder.h"
#include "platform/controls/two_state_button.h"
#include "platform/frame/transparent_window.h"
#include "platform/toolkit/edit.h"
#include "platform/toolkit/window_ref.h"
#include "timeline.h"

class MxYearDialog : public MxTransparentWindow {
 public:
  // The year field: it takes digits and Backspace; Enter is the dialog's OK, Escape its cancel,
  // and every other character is dropped.
  class MxNumericEdit : public TEdit {
   public:
    MxNumericEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                  uint textLimit, bool multiline);

    void EvChar(uint key, uint repeatCount, uint flags);

    DECLARE_RESPONSE_TABLE(MxNumericEdit);
  };

  // Not yet created; the caller centres it with CenterWindow(0, 36, 640, 396) first.
  MxYearDialog(TWindow* parent, MxTimeline* timeline);
  ~MxYearDialog() override;

  // The year field gets application font 5 and the keyboard focus.
  void SetupWindow() override;
  // Sends the typed year, negative for the negative era, to the timeline as WMU_GOTOYEAR (when
  // the field holds one and the timeline still exists) and closes. Text that cannot be read as
  // a number keeps the dialog open.
  void CmOk() override;
  void CmCancel() override;
  const char* GetClassName() override { return "MxYearDialog"; }

  void EvSetFocus(HWND lostFocus);

  std::string YearText;  // the field's text at the last OK
  int Negative = 0;      // 1 when the negative era was chosen at the last OK
  TWindowRef<MxNumericEdit> YearEdit;
  TWindowRef<MxTwoStateButton> PositiveEraButton;
  TWindowRef<MxTwoStateButton> NegativeEraButton;
  TWindowRef<MxSelectionButtonHolder> ButtonHolder;
  // Null once the timeline has been deleted: the dialog then sends it nothing.
  TWindowRef<MxTimeline> Timeline;

  DECLARE_RESPONSE_TABLE(MxYearDialog);
};

/// Command string: TimelineHandle=N, the handle of the timeline window to serve. Returns the new
/// dialog's handle, or 0 when the key is missing, its value is not a number or is 0, or the
/// handle is not that of a timeline window.
MX_ENTRY_POINT HWND yeardlg(HWND parent, const char* commandString);
