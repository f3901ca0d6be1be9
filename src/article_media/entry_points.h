/// @file
/// The eight entry points that make an article-media window. Each takes the host window that
/// becomes the parent and a command string (the caller keeps it), makes the window with its
/// native window, runs its initialisation on it and returns its handle: 0 when no window could
/// be made, as for a parent handle that is no window object of this process, where the window
/// would have no parent to live in. The window is the parent's child from then on: it goes
/// with the parent, or when it is closed.
///
/// A command string is blank-separated `key=value` words, as the work's media lists give them
/// (docs/content.md): `name=Danube` or `tag=ENCY seqnum=1 viewer=4` for an article,
/// `id=danube-delta md=PIC viewer=5` for a media item.
#pragma once

#include "entry/export.h"

/// The article that the command string names, beside its first media item.
MX_ENTRY_POINT HWND article(HWND parent, const char* commandString);
/// The picture (`PIC`, `FLAG`) that the command string names, beside the article that its
/// viewer names.
MX_ENTRY_POINT HWND picture(HWND parent, const char* commandString);
/// The video, animation or slide show (`VID`, `ANIM`, `SLDS`) that the command string names,
/// beside the article that its viewer names.
MX_ENTRY_POINT HWND video(HWND parent, const char* commandString);
/// The MIDI music (`MIDI`) that the command string names, beside the article that its viewer
/// names.
MX_ENTRY_POINT HWND midiaudio(HWND parent, const char* commandString);
/// The wave sound (`AUD`) that the command string names, beside the article that its viewer
/// names.
MX_ENTRY_POINT HWND waveaudio(HWND parent, const char* commandString);
/// The fact (an article, `ART`) that the command string names, beside the article that its
/// viewer names.
MX_ENTRY_POINT HWND fact(HWND parent, const char* commandString);
/// The timeline at the event (`EVNT`) that the command string names, beside the article that
/// its viewer names.
MX_ENTRY_POINT HWND timeline(HWND parent, const char* commandString);
/// The atlas map (`ATLS`) that the command string names, beside the article that its viewer
/// names.
MX_ENTRY_POINT HWND atlas(HWND parent, const char* commandString);
