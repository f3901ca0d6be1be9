// Names spoken by espeak-ng: a wave file of a text, 16-bit mono at the synthesizer's rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Speaker {
 public:
  // Starts the synthesizer with its English voice. Throws std::runtime_error when it cannot.
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // The wave file's bytes of the text (UTF-8) spoken.
  std::vector<std::uint8_t> Say(const std::string& text);

 private:
  int Rate = 0;
};
