/*
 * Points the standard error descriptor at a temporary file and keeps a duplicate of the real one
 * in Saved; -1 there makes Restore do nothing.
 */
#include "held_error_output.h"

#include <unistd.h>

HeldErrorOutput::HeldErrorOutput() : Held(std::tmpfile()) {
  // Flushed first, so earlier buffered text doesn't land in the file.
  std::fflush(stderr);
  Saved = Held ? dup(STDERR_FILENO) : -1;
  if (Saved >= 0) dup2(fileno(Held), STDERR_FILENO);
}

HeldErrorOutput::~HeldErrorOutput() {
  Restore();
  if (Held) std::fclose(Held);
}

void HeldErrorOutput::Restore() {
  if (Saved < 0) return;
  std::fflush(stderr);
  dup2(Saved, STDERR_FILENO);
  close(Saved);
  Saved = -1;
}

void HeldErrorOutput::Show() {
  Restore();
  if (!Held) return;
  std::rewind(Held);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, Held)) > 0;) {
    std::fwrite(buffer, 1, n, stderr);
  }
  std::fflush(stderr);
}
