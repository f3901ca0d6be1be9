// mxcontent: the builder of a reference work's binary files.
//   mxcontent timeline LIST OUT   a timeline index file from a text list of events
//   mxcontent pack CATALOG OUT    the media pack from the media catalogue
//   mxcontent media DIR           the generated pictures, maps, videos, sounds and music
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "byte_buffer.h"
#include "catalog.h"
#include "generated_media.h"
#include "timeline_list.h"

namespace {

constexpr const char* kUsage =
    "usage: mxcontent COMMAND ARGUMENTS\n"
    "  timeline LIST OUT   write the timeline index file OUT from the event list LIST\n"
    "                      (lines: YEAR PARAGRAPH OFFSET NAME)\n"
    "  pack CATALOG OUT    write the media pack OUT from the media catalogue CATALOG\n"
    "  media DIR           write the generated pictures, maps, stand-in videos, sounds\n"
    "                      and music into the content folder DIR\n"
    "docs/content.md describes the formats.\n";

struct Command {
  const char* name;
  int arguments;
  void (*run)(char** arguments);
};

const Command kCommands[] = {
    {"timeline", 2,
     [](char** a) { WriteFileAtomically(a[1], BuildTimelineIndex(ParseTimelineList(a[0]))); }},
    {"pack", 2, [](char** a) { WriteFileAtomically(a[1], BuildMediaPack(ParseCatalog(a[0]))); }},
    {"media", 1, [](char** a) { WriteGeneratedMedia(a[0]); }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (argc >= 2 && std::strcmp(argv[1], command.name) == 0) {
      if (argc != command.arguments + 2) break;
      try {
        command.run(argv + 2);
        return 0;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "mxcontent: %s\n", e.what());
        return 1;
      }
    }
  }
  std::fputs(kUsage, stderr);
  return 2;
}
