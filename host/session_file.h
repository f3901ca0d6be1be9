// Where the reader was: the history of the last run (every visit, the one shown marked) and the
// page of its article shown, kept in a text file beside the reader's profile (session.txt) so
// that the next start opens the same article at the same page, with Back and Forward as they
// were. One visit a line, its entry point, command string, title and page as tab-separated
// fields (tab_fields.h), after the word `visit`, or `shown` for the one shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history.h"

struct Session {
  std::vector<Visit> Visits;
  int Shown = -1;  // the index of the visit shown, -1 when there is none
  int Page = 1;    // the page of its article, 1 the first
};

// The session kept in the file; an empty one when there is none, or when it cannot be read
// (`problem` then says why). Lines that are no visit are passed over.
Session ReadSession(const std::filesystem::path& file, std::string& problem);
// Replaces the file (atomically); false with the reason in `error`.
bool WriteSession(const std::filesystem::path& file, const Session& session, std::string& error);
