// The sibling viewers' entry points. Each makes a viewer window as a child of `parent` for the
// media item that the command string names by its "id", returns the window's handle (0 when
// `parent` is no window of this process), and sets `article` to the command string of the
// item's article ("" when the catalogue names none, or the item is unknown).
#pragma once

#include <string>

#include "../gdi/geometry.h"
#include "../win/wintypes.h"

// A picture fitted into the parent's client area. `enlarge` becomes 1 when the picture is
// larger than that area, so that the host's enlarge button (504) shows it in more detail,
// else 0.
HWND mxpicture(HWND parent, const char* command, std::string& article, int& enlarge);
// A moving image in `rect` (the parent's client coordinates); it starts playing at once and
// obeys rewind (1202), play (1207) and stop (1209).
HWND mxvideo(HWND parent, const char* command, TRect& rect, std::string& article);
// A sound: its title, its waveform (or, for MIDI music, its notes as bars) and whether it
// plays. Play (1207) plays it; rewind (1202) and stop (1209) end a play.
HWND mxwaveaudio(HWND parent, const char* command, std::string& article);
HWND mxmidiaudio(HWND parent, const char* command, std::string& article);
// An atlas map: zoom in (7559) and out (7558), the centroid mark (1002), print (7211); its
// place marker pulses while the window gets idle time (IdleAction).
HWND mxatlas(HWND parent, const char* command, std::string& article);
