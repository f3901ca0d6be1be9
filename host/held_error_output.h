// Holds back what the process writes on standard error while the object lives: libraries that
// report on it as they probe (the audio libraries looking for a sound device) are kept quiet
// unless the caller chooses to show what they wrote.
#pragma once

#include <cstdio>

class HeldErrorOutput {
 public:
  HeldErrorOutput();
  // Puts standard error back; what was held is dropped unless Show() was called.
  ~HeldErrorOutput();
  HeldErrorOutput(const HeldErrorOutput&) = delete;
  HeldErrorOutput& operator=(const HeldErrorOutput&) = delete;

  // Puts standard error back and writes what was held on it.
  void Show();

 private:
  void Restore();

  std::FILE* Held = nullptr;
  int Saved = -1;
};
