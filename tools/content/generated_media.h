// Every picture, map, stand-in video frame, sound and piece of music that the tool draws or
// synthesizes, with the path (inside the content folder) it is written to.
#pragma once

#include <string>
#include <vector>

// Writes them all under `contentDir` and gives their paths inside it; throws std::runtime_error
// when a file cannot be written.
std::vector<std::string> WriteGeneratedMedia(const std::string& contentDir);
