/// @file
/// What the module shows the host. The module builds with hidden visibility: only the entry
/// points and the two exported classes, marked here, are visible from libarticlemedia.so.
#pragma once

#include "platform/win/wintypes.h"

/// Marks an exported class: `class MX_EXPORT MxArticleMedia : public TWindow { ... };`
#define MX_EXPORT __attribute__((visibility("default")))

/// Marks a viewer entry point, exported under its bare name:
/// `MX_ENTRY_POINT HWND article(HWND parent, const char* commandString);`
#define MX_ENTRY_POINT extern "C" MX_EXPORT

/// The form of every viewer entry point: the parent window and the command string (the caller
/// keeps it) in, the new window's handle out (0 when none was made). A host that loads the
/// module with dlopen finds each entry point under its bare name with dlsym.
using MxViewerEntryPoint = HWND (*)(HWND parent, const char* commandString);
