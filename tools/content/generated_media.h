// Every picture, map, stand-in video frame, sound and piece of music that the tool draws or
// synthesizes, with the path (inside the content folder) it is written to.
#pragma once

#include <string>

// Writes them all under `contentDir`; throws std::runtime_error when a file cannot be written.
void WriteGeneratedMedia(const std::string& contentDir);
