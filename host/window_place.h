// Where the reader's window stood when it closed, so that the next start opens it there: its
// place and size on the desktop (in the desktop's points) and whether it filled the screen,
// kept as one line "window X Y WIDTH HEIGHT [fullscreen]" in window.txt beside the session file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct WindowPlace {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool FullScreen = false;
};

// The file beside the session file; empty when there is none.
std::filesystem::path WindowPlaceFile(const std::filesystem::path& sessionFile);
// The place kept; none when there is no file, or it holds no such line.
std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& file);
// Replaces the file (atomically); false with the reason in `error`.
bool WriteWindowPlace(const std::filesystem::path& file, const WindowPlace& place,
                      std::string& error);
