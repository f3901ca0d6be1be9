// Sounds: qelPlaySound plays a sound file (wave_file.h says which are read) and returns when
// it has finished.
//
// Every call writes the trace line `sound "PATH"`. The sound goes to the host's audio device
// (audio_device.h), and the call returns once the device has played it; without a device (a
// headless run) it returns at once. The viewers' sounds, which play while the window goes on,
// are media_sound.h's.
#pragma once

// Plays the file at `path` and returns when it has finished. The trace shows the path as given;
// a relative path (or one beginning with the disc placeholder) is read from the content folder
// (replaceCDPath). flags: 0, the only form in use (wait for the end); no other value changes
// anything. Returns false when the file is missing or not a sound that can be read: nothing is
// played then, and for a file that is there (or no file name at all) a report names it and says
// why. The trace line is written either way.
bool qelPlaySound(const char* path, unsigned flags);
