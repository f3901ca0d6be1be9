// The last steps of every entry point that makes a dialog: the module's dialogs stand centred
// in (0, 36, 640, 396) of the host's window.
#pragma once

#include "platform/frame/transparent_window.h"

// Centres the dialog, which is yet to be created, and creates it. Its handle; 0 when no dialog
// was given or it could not be created (it is then gone).
inline HWND CreateCentredDialog(MxTransparentWindow* dialog) {
  if (!dialog) return 0;
  dialog->CenterWindow(0, 36, 640, 396);
  const MxTransparentWindow* made = CreateOrDiscard(dialog);
  return made ? made->GetHandle() : 0;
}
