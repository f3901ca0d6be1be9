// The General MIDI sound font that MIDI music is played with.
#pragma once

#include <string>

namespace viewers {

// The first that exists of: the system's default General MIDI sound font (which the
// distribution points at the best one installed), the larger Fluid R3 font, and the small
// TimGM6mb font that setup installs; "" when there is none.
std::string FindSoundFont();

}  // namespace viewers
