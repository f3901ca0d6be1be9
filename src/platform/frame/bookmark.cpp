/*
 * Holds a media item and works out which viewer entry point shows it. GetEntryName parses the
 * reference as a command line and lets a type code decide; only when neither TypeCode nor the
 * reference supplies one does it test for an article and consult the profile.
 */
#include "bookmark.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "../settings/cmd_line.h"
#include "../settings/profile.h"

namespace {

struct EntryForCode {
  std::string_view code;
  const char* entry;
};

constexpr EntryForCode kEntries[] = {
    {"ART", "article"},    {"FACT", "fact"},      {"PIC", "picture"}, {"FLAG", "picture"},
    {"VID", "video"},      {"ANIM", "video"},     {"SLDS", "video"},  {"AUD", "waveaudio"},
    {"BITE", "waveaudio"}, {"MIDI", "midiaudio"}, {"ATLS", "atlas"},  {"EVNT", "timeline"},
};

bool NamesArticle(const std::string& reference, const ZCmdLine& command) {
  // Only receives what GetValue finds; the answer depends on which keys are present, not on their
  // values.
  std::string value;
  if (reference.find('=') == std::string::npos) {
    // Without '=' any character other than a space makes it a name, so an empty or blank reference
    // names nothing.
    return reference.find_first_not_of(' ') != std::string::npos;
  }
  return (command.GetValue("tag", value) && command.GetValue("seqnum", value)) ||
         command.GetValue("name", value) || command.GetValue("number", value);
}

}  // namespace

ZBookmark::ZBookmark() = default;

ZBookmark::ZBookmark(const std::string& commandString) : Reference(commandString) {}

ZBookmark::ZBookmark(const ZBookmark& other) = default;

ZBookmark& ZBookmark::operator=(const ZBookmark& other) = default;

ZBookmark::~ZBookmark() = default;

void ZBookmark::SetTypeCode(const char* code) {
  std::memset(TypeCode, 0, sizeof TypeCode);
  // Copying stops one byte short of the cleared array, so the terminator survives: "ABCDEF" is
  // stored as "ABCD".
  if (code != nullptr) std::strncpy(TypeCode, code, sizeof TypeCode - 1);
}

std::string ZBookmark::GetEntryName() const {
  const ZCmdLine command(Reference);
  // TypeCode is public and could be filled without a terminator, so the search is bounded and
  // takes at most four characters.
  std::string code(TypeCode, std::find(TypeCode, TypeCode + sizeof TypeCode - 1, '\0'));
  if (code.empty()) command.GetValue("md", code);
  if (!code.empty()) {
    for (const EntryForCode& entry : kEntries) {
      if (entry.code == code) return entry.entry;
    }
    // An unknown code is final: the article rule below is for items without a code.
    return {};
  }
  if (!NamesArticle(Reference, command)) return {};
  std::string tag;
  command.GetValue("tag", tag);
  const std::string displayed = ZProfile().Get("Rlartdlg", "DisplayDB", "");
  return !tag.empty() && displayed.find(tag) == std::string::npos ? "fact" : "article";
}
