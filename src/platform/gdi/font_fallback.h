// The font files that draw what the screen's faces lack (CJK, among others): fontconfig's fonts
// for "sans-serif" in its order, the first scalable one that holds the character. Answers are
// kept for the life of the process, and a face already chosen is asked first.
#pragma once

#include <string>

namespace gdi {

struct FaceLocation {
  std::string File;
  int Index = 0;  // the face's number in a collection file
};

// The face that holds `c`, or null when no installed font does (or fontconfig could not start).
const FaceLocation* FallbackFaceFor(char32_t c);

}  // namespace gdi
