// The eight entry points that make an article-media window. Each takes the host window that
// becomes the parent and a command string (the caller keeps it), makes the window with its
// native window, runs its initialisation on it and returns its handle: 0 when no window could
// be made, as for a parent handle that is no window object of this process, where the window
// would have no parent to live in.
//
//   article    the article that the command string names, beside its first media item
//   picture, video, waveaudio, midiaudio, atlas, fact, timeline
//              the media item that the command string names, beside the article that its
//              viewer names
#pragma once

#include "entry/export.h"

MX_ENTRY_POINT HWND article(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND picture(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND video(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND midiaudio(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND waveaudio(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND fact(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND timeline(HWND parent, const char* commandString);
MX_ENTRY_POINT HWND atlas(HWND parent, const char* commandString);
