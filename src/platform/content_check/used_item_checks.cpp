// The media items that the articles use: pictures have captions, every file is there and is one
// the viewers read, a pronunciation's sound file is there, an item's own article exists.
#include <algorithm>
#include <array>
#include <filesystem>

#include "check_context.h"
#include "platform/settings/cd_path.h"
#include "platform/viewers/media_check.h"
#include "platform/viewers/sound_font.h"

namespace contentcheck {
namespace {

// The types whose items must have a caption. Other types with files, such as ATLS or VID, go
// without one unreported.
constexpr std::array<std::string_view, 2> kPictures = {"PIC", "FLAG"};
// Chooses only the wording of a fault: a bad file of these types "will not play", one of another
// type "will not be shown".
constexpr std::array<std::string_view, 2> kHeard = {"AUD", "MIDI"};
// A type that is absent here passes CheckFiles without a look at its files. BITE is absent: its
// sound is an external file, which CheckPronunciation looks at.
constexpr std::array<std::string_view, 8> kTypesWithFiles = {"PIC",  "FLAG", "ATLS", "VID",
                                                             "ANIM", "SLDS", "AUD",  "MIDI"};

// Compares the whole type name with regard to case, so "pic" does not match "PIC".
template <std::size_t N>
bool IsOneOf(const std::string& type, const std::array<std::string_view, N>& types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Reports each bad file by itself: an item with three files of which two are bad gets two faults.
// Files and FileNames run in parallel, so one index serves both.
void CheckFiles(CheckContext& context, const content::MediaItem& item) {
  if (!IsOneOf(item.Type, kTypesWithFiles)) return;
  if (item.Files.empty()) {
    context.AddItemFault(item.Id, "type", {}, "the media item [" + item.Id + "] has no file");
  }
  for (std::size_t i = 0; i < item.Files.size(); ++i) {
    const std::string& file = item.Files[i];
    // A file refused is named as the pack names it, with the reason it is refused.
    const std::string refused = CheckContext::ReadRefusal(context.Folder / item.FileNames.at(i));
    // An empty text means no problem. MediaFileProblem is asked only about a file that was not
    // refused.
    const std::string problem = !refused.empty()
                                    ? "it " + refused
                                    : viewers::MediaFileProblem(item.Type, file, item.Files.size());
    if (problem.empty()) continue;
    // A file without a path in Files is shown by its name in the pack, so that the message still
    // names something. The at(i) above has thrown already if FileNames is the shorter list, so the
    // plain index is in range.
    const std::string shown = file.empty() ? item.FileNames[i] : ShownContentPath(file);
    context.AddItemFault(item.Id, "file", shown,
                         shown + " of [" + item.Id + "] will not " +
                             (IsOneOf(item.Type, kHeard) ? "play: " : "be shown: ") + problem);
  }
}

// Goes from the name to the refusal, the file's existence and its content, and stops at the first
// that fails, so an item gets at most one fault here.
void CheckPronunciation(CheckContext& context, const content::MediaItem& item) {
  if (item.Type != "BITE") return;
  if (item.ExternalName.empty()) {
    context.AddItemFault(item.Id, "type", {},
                         "the pronunciation [" + item.Id + "] names no external sound file");
    return;
  }
  const std::string refused = CheckContext::ReadRefusal(context.Folder / item.ExternalName);
  if (!refused.empty()) {
    context.AddItemFault(item.Id, "external", {},
                         "the pronunciation file " + item.ExternalName + " of [" + item.Id +
                             "] will not play: it " + refused);
    return;
  }
  const std::string shown = ShownContentPath(item.ExternalFile);
  // A folder at this path counts as missing too.
  if (!std::filesystem::is_regular_file(item.ExternalFile)) {
    context.AddItemFault(item.Id, "external", {},
                         "the pronunciation file " + shown + " of [" + item.Id + "] is missing");
    return;
  }
  const std::string problem = viewers::MediaFileProblem(item.Type, item.ExternalFile);
  if (!problem.empty()) {
    context.AddItemFault(
        item.Id, "external", {},
        "the pronunciation file " + shown + " of [" + item.Id + "] will not play: " + problem);
  }
}

}  // namespace

// The checks of an item don't depend on each other, so one item can gather faults for its caption,
// its files and its article in the same round.
void CheckUsedItems(CheckContext& context) {
  bool music = false;
  for (const auto& [unused, item] : context.UsedItems) {
    if (IsOneOf(item.Type, kPictures) && item.Caption.empty()) {
      context.AddItemFault(item.Id, nullptr, {},
                           "the picture [" + item.Id + "] has no caption: " +
                               (item.Credit.empty() ? "its article gets no caption button for it"
                                                    : "its caption window shows the credit alone"));
    }
    CheckFiles(context, item);
    CheckPronunciation(context, item);
    // An empty Article means that the item names none, which is no fault.
    if (!item.Article.empty() && !context.HasArticle(item.Article)) {
      context.AddItemFault(
          item.Id, "article", {},
          "the article '" + item.Article + "' of [" + item.Id + "] is not in the work");
    }
    music = music || item.Type == "MIDI";
  }
  // Asked once after the loop, and only if a MIDI item is used, so ten such items still give one
  // warning. The lack lies with this machine and not with an item, so it is added without an
  // item's id.
  if (music && viewers::FindSoundFont().empty()) {
    context.Add(Severity::Warning, {}, 0,
                "no General MIDI sound font is installed here: MIDI items show their notes but "
                "play nothing (Debian package timgm6mb-soundfont)");
  }
}

}  // namespace contentcheck
