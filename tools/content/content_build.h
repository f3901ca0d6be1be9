// Building a content folder from its source folder: the profile, articles and print header
// files copied, the media pack built from the catalogue (which is copied beside it, for the
// content check to name its lines), the timeline index files built from their event lists, the
// sample's pictures, maps, videos, sounds and music generated, the named bitmaps drawn, and the
// author's own files (the source's files/ folder) copied over them; then the search index of its
// articles and the record of its check. docs/content.md describes the source folder.
#pragma once

#include <string>
#include <vector>

// Every source is read and checked before anything is written, so that a fault (a SourceError
// naming the file and line, or a std::runtime_error) leaves an earlier build as it was. Gives
// the media files of the catalogue that will not be shown or played, each as "CATALOGUE:LINE:
// what is wrong", CATALOGUE the source's catalogue.
std::vector<std::string> BuildContentFolder(const std::string& source, const std::string& out);
