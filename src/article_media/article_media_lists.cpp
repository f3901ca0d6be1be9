// Media type codes and classes, and the sorting of the article's media list into one
// bookmark array per kind.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "article_media.h"
#include "platform/base/case_fold.h"
#include "platform/content/media_location.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/profile.h"

namespace {

// The codes that belong to a class besides the class's own code.
struct ClassMember {
  std::string_view Code;
  std::string_view MediaClass;
};
constexpr ClassMember kClassMembers[] = {
    {"FLAG", "PIC"},
    {"ANIM", "VID"},
    {"SLDS", "VID"},
    {"MIDI", "AUD"},
};

// The event databases: the tag that marks a title of each and the text shown in its place.
// Read from the profile for as long as the Usa tag stays empty; kept for the process.
struct EventDatabases {
  std::string UsaTag;
  std::string WorldTag;
  std::string UsaShown;
  std::string WorldShown;
};

EventDatabases& EventDatabaseTexts() {
  static EventDatabases texts;
  if (texts.UsaTag.empty()) {
    const ZCmdLine tags(ZProfile().Get("Timeline", "MEDMENUNAMEDBTAGS", ""));
    tags.GetValue("Usa", texts.UsaTag);
    tags.GetValue("World", texts.WorldTag);
    const ZCmdLine shown(ZProfile().Get("Timeline", "MEDMENUDBSHOW", ""));
    shown.GetValue("Usa", texts.UsaShown);
    shown.GetValue("World", texts.WorldShown);
  }
  return texts;
}

// The databases whose article references are related articles, read once for the process.
const std::string& DisplayedDatabases() {
  static const std::string text = ZProfile().Get("Rlartdlg", "DisplayDB", "");
  return text;
}

// Puts `shown` in place of everything up to and including `tag`; false when the title has no
// tag.
bool ReplaceThroughTag(std::string& title, const std::string& tag, const std::string& shown) {
  const std::size_t at = title.find(tag);
  if (at == std::string::npos) return false;
  title = shown + title.substr(at + tag.size());
  return true;
}

// Appends every record of the class in the list to `out`, after `edit` has seen it, raising
// `longestTitle` to its title's length.
template <class Edit>
void Collect(ZBookmark* items, int count, const char* mediaClass, MxBookmarkArray* out,
             int& longestTitle, Edit edit) {
  longestTitle = 0;
  for (int i = 0; i < count; ++i) {
    ZBookmark& item = items[i];
    if (!MxArticleMedia::IsMediaAMemberOf(item.TypeCode, mediaClass)) continue;
    edit(item);
    out->Add(&item);
    longestTitle = std::max(longestTitle, static_cast<int>(item.Title.size()));
  }
}

int CompareTitles(const void* a, const void* b) {
  const ZBookmark* first = *static_cast<ZBookmark* const*>(a);
  const ZBookmark* second = *static_cast<ZBookmark* const*>(b);
  return base::CompareNoCase(first->Title, second->Title);
}

void SortByTitle(MxBookmarkArray& list) {
  if (list.IsEmpty()) return;
  std::vector<ZBookmark*> sorted(list.begin(), list.end());
  std::qsort(sorted.data(), sorted.size(), sizeof(ZBookmark*), CompareTitles);
  for (std::size_t i = 0; i < sorted.size(); ++i) list[static_cast<int>(i)] = sorted[i];
}

std::unique_ptr<ZMediaLocation> Locate(const std::string& reference) {
  ZCmdLine command(reference);
  return std::unique_ptr<ZMediaLocation>(locateMedia(command));
}

}  // namespace

int MxArticleMedia::IsMediaAMemberOf(const char* code, const char* mediaClass) {
  if (std::strcmp(code, mediaClass) == 0) return 1;
  for (const ClassMember& member : kClassMembers) {
    if (member.Code == code && member.MediaClass == mediaClass) return 1;
  }
  return 0;
}

int MxArticleMedia::CheckForMedia(MxBookmarkArray* out, int& longestTitle, const char* mediaClass) {
  Collect(MediaItems.get(), MediaItemCount, mediaClass, out, longestTitle, [](ZBookmark&) {});
  return static_cast<int>(out->GetItemsInContainer());
}

int MxArticleMedia::CheckForEvent(MxBookmarkArray* out, int& longestTitle) {
  const EventDatabases& texts = EventDatabaseTexts();
  Collect(MediaItems.get(), MediaItemCount, "EVNT", out, longestTitle, [&texts](ZBookmark& item) {
    if (!ReplaceThroughTag(item.Title, texts.UsaTag, texts.UsaShown)) {
      ReplaceThroughTag(item.Title, texts.WorldTag, texts.WorldShown);
    }
  });
  return static_cast<int>(out->GetItemsInContainer());
}

int MxArticleMedia::CheckForRelatedArticles(MxBookmarkArray* related, MxBookmarkArray* facts,
                                            int& longestTitle) {
  const std::string& displayed = DisplayedDatabases();
  longestTitle = 0;
  std::string tag;  // one for the pass: a reference without a tag keeps the one before
  for (int i = 0; i < MediaItemCount; ++i) {
    ZBookmark& item = MediaItems[i];
    if (!IsMediaAMemberOf(item.TypeCode, "ART")) continue;
    ZCmdLine(item.Reference).GetValue("tag", tag);
    if (displayed.find(tag) != std::string::npos) {
      related->Add(&item);
    } else {
      facts->Add(&item);
      item.SetTypeCode("FACT");
    }
  }
  SortByTitle(*related);
  return static_cast<int>(related->GetItemsInContainer());
}

int MxArticleMedia::FindIndexForMedia(MxBookmarkArray& list, std::string& command) {
  const std::unique_ptr<ZMediaLocation> wanted = Locate(command);
  if (!wanted) return -1;
  const int count = static_cast<int>(list.GetItemsInContainer());
  for (int i = 0; i < count; ++i) {
    const std::unique_ptr<ZMediaLocation> location = Locate(list[i]->Reference);
    if (location && *location == *wanted) return i;
  }
  return -1;
}
