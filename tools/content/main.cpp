// mxcontent: the builder and checker of a reference work's content folder.
//   mxcontent build SOURCE OUT    the content folder OUT from the source folder SOURCE
//   mxcontent check DIR           every fault of the content folder DIR
//   mxcontent timeline LIST OUT   a timeline index file from a text list of events
//   mxcontent pack CATALOG OUT    the media pack from the media catalogue
//   mxcontent media DIR           the generated pictures, maps, videos, sounds and music
//   mxcontent import dictd DATABASE SOURCE   a dictd database added to a source folder
//   mxcontent import countries PACKAGES SOURCE   the world's countries added to one
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "byte_buffer.h"
#include "catalog.h"
#include "content_build.h"
#include "content_check/content_check.h"
#include "countries_import.h"
#include "dictd_import.h"
#include "generated_media.h"
#include "output_folder.h"
#include "timeline_list.h"

namespace {

constexpr const char* kUsage =
    "usage: mxcontent COMMAND ARGUMENTS\n"
    "  build [--strict] SOURCE OUT\n"
    "                      build the content folder OUT from the source folder SOURCE\n"
    "                      (the sample's content/, or a copy of it with your own\n"
    "                      articles, and your own media files in SOURCE/files/), and\n"
    "                      list the media files that will not be shown or played; with\n"
    "                      --strict the exit status is 1 when there is one\n"
    "  check DIR           list every fault of the content folder DIR with its file and\n"
    "                      line; the exit status is 1 when there is one\n"
    "  timeline LIST OUT   write the timeline index file OUT from the event list LIST\n"
    "                      (lines: YEAR PARAGRAPH OFFSET NAME)\n"
    "  pack CATALOG OUT    write the media pack OUT from the media catalogue CATALOG\n"
    "  media DIR           write the generated pictures, maps, stand-in videos, sounds\n"
    "                      and music into the content folder DIR\n"
    "  import dictd DATABASE SOURCE\n"
    "                      add the dictd database DATABASE (DATABASE.index and\n"
    "                      DATABASE.dict.dz) to the source folder SOURCE, made when\n"
    "                      missing: an article per headword\n"
    "  import countries PACKAGES SOURCE\n"
    "                      add the countries of the npm packages world-countries and\n"
    "                      flag-icons, unpacked in PACKAGES, to the source folder SOURCE\n"
    "docs/content.md describes the formats.\n";

// Lists the faults on standard output, then how many there are on standard error.
int Check(const char* folder) {
  int faults = 0;
  for (const contentcheck::Fault& fault : contentcheck::CheckContentFolder(folder)) {
    std::printf("%s\n", contentcheck::FaultText(fault).c_str());
    faults += fault.Level != contentcheck::Severity::Warning;
  }
  std::fflush(stdout);
  if (faults == 0) {
    std::fprintf(stderr, "mxcontent: no faults in %s\n", folder);
    return 0;
  }
  std::fprintf(stderr, "mxcontent: %d fault%s in %s\n", faults, faults == 1 ? "" : "s", folder);
  return 1;
}

// Builds, then lists the media files that will not be shown or played on standard output, and
// how many there are on standard error.
int Build(const char* source, const char* out, bool strict) {
  const std::vector<std::string> unread = BuildContentFolder(source, out);
  for (const std::string& line : unread) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  if (unread.empty()) return 0;
  std::fprintf(stderr, "mxcontent: %zu media file%s of %s will not be shown or played\n",
               unread.size(), unread.size() == 1 ? "" : "s", source);
  return strict ? 1 : 0;
}

struct Command {
  const char* name;  // one word, or two: "import dictd"
  int arguments;
  int (*run)(char** arguments, bool option);  // the exit status
  const char* option = nullptr;               // may come before the arguments
};

const Command kCommands[] = {
    {"build", 2, [](char** a, bool strict) { return Build(a[0], a[1], strict); }, "--strict"},
    {"check", 1, [](char** a, bool) { return Check(a[0]); }},
    {"timeline", 2,
     [](char** a, bool) {
       WriteFileAtomically(a[1], BuildTimelineIndex(ParseTimelineList(a[0])));
       return 0;
     }},
    {"pack", 2,
     [](char** a, bool) {
       WriteFileAtomically(a[1], BuildMediaPack(ParseCatalog(a[0])));
       return 0;
     }},
    {"import dictd", 2,
     [](char** a, bool) {
       ImportDictd(a[0], a[1]);
       return 0;
     }},
    {"import countries", 2,
     [](char** a, bool) {
       ImportCountries(a[0], a[1]);
       return 0;
     }},
    {"media", 1,
     [](char** a, bool) {
       OutputFolder folder(a[0]);
       for (const auto& [name, bytes] : GeneratedMedia()) folder.Write(name, bytes);
       return 0;
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (const Command& command : kCommands) {
    const int words = std::strchr(command.name, ' ') ? 2 : 1;
    std::string named = argc > words ? argv[1] : "";
    if (words == 2) named += std::string(" ") + argv[2];
    if (argc > words && named == command.name) {
      const int first = 1 + words;
      const bool option =
          command.option && argc > first && std::strcmp(argv[first], command.option) == 0;
      if (argc != command.arguments + first + option) break;
      try {
        return command.run(argv + first + option, option);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "mxcontent: %s\n", e.what());
        return 1;
      }
    }
  }
  std::fputs(kUsage, stderr);
  return 2;
}
