// The error reporter: a report goes to the trace and, as one readable line, to standard error;
// the caller goes on.
#pragma once

enum ZEReporterFlag { ZRF_INFO = 0, ZRF_WARNING = 1, ZRF_ERROR = 2 };

// Traces `report "TEXT" where="WHERE" flag=N file="FILE" line=N`; null texts count as empty.
void reporter(const char* text, const char* where, ZEReporterFlag flag, const char* file, int line);
