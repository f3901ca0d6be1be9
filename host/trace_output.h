// Where the host sends the trace: a sink that writes each line to a stream as it happens.
#pragma once

#include <cstdio>

#include "platform/win/trace.h"

// Writes every trace line to `out` and flushes it, so that nothing is lost if the run stops.
trace::Sink LinesTo(std::FILE* out);
