// Dispatch: the frame library's way for a module to ask the host program for something. The
// host installs one handler at start-up; every text handed to Dispatch is traced and then
// given to that handler.
#pragma once

#include <functional>

// Answers a dispatched text; the text is only valid during the call.
using DispatchHandler = std::function<void(const char* command)>;

// Installs the host's handler and returns the one installed before (empty: texts are only
// traced).
DispatchHandler SetDispatchHandler(DispatchHandler handler);

// Traces `dispatch "TEXT"` and hands the text to the host's handler. A null text is handed on
// as an empty one.
void Dispatch(const char* command);
