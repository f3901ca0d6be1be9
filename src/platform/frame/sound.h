// Sounds: qelPlaySound plays a sound file (wave_file.h says which are read) and returns when
// it has finished.
//
// Every call writes the trace line `sound "PATH"`. Where the sound goes is the host's choice:
// - the interactive host installs a player (SetSoundPlayer) that plays the file on its audio
//   device and returns once it has played; the player gets a plain wave file (an 8- or 16-bit
//   PCM wave of one or two channels): other sounds are handed to it as such a copy, made for
//   the play in the temporary folder and removed after it;
// - without a player (a headless run) the call returns at once, or, when the host asks for
//   real time (SetSoundRealTime), after the sound's length.
#pragma once

#include <functional>
#include <string>

// Plays the file at `path` and returns when it has finished. The trace shows the path as given;
// a relative path (or one beginning with the disc placeholder) is read from the content folder
// (replaceCDPath). flags: 0, the only form in use (wait for the end); no other value changes
// anything. Returns false when the file is missing or not a sound that can be read: nothing is
// played then, and for a file that is there (or no file name at all) a report names it and says
// why. The trace line is written either way.
bool qelPlaySound(const char* path, unsigned flags);

// Plays a plain wave file (by its resolved path) and returns once it has played.
using SoundPlayer = std::function<void(const std::string& path)>;
// Installs the host's player and returns the one installed before (empty: no player).
SoundPlayer SetSoundPlayer(SoundPlayer player);
// Without a player: whether qelPlaySound waits for the sound's length (false by default).
void SetSoundRealTime(bool realTime);
