// Every picture, map, stand-in video frame, video, sound and piece of music that the tool draws or
// synthesizes, with the path (inside the content folder) it is written to.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Files by their paths inside a content folder, with their bytes.
using FileBytes = std::map<std::string, std::vector<std::uint8_t>>;

FileBytes GeneratedMedia();
