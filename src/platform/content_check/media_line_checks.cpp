// The media lists of the articles: every line names an article or a media item of the
// catalogue, of the type its code says, and every event stands in the index file of its kind.
#include <algorithm>
#include <array>
#include <optional>

#include "check_context.h"
#include "platform/base/case_fold.h"
#include "platform/content/article_library.h"
#include "platform/content/media_header.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/cmd_line.h"
#include "timeline_names.h"

namespace contentcheck {
namespace {

// The two timelines: the reference tag of an event of each (the US one's is "USTIME", any
// other is the world's), its profile key, the sequence number of its article in the timeline
// database, and its key among the tags of event titles.
struct TimelineKind {
  const char* Name;
  const char* IndexKey;
  long SeqNum;
  const char* TitleTagKey;
};
constexpr TimelineKind kWorld{"world", "WORLDTMX", 1, "World"};
constexpr TimelineKind kUS{"US", "USTIMETMX", 2, "Usa"};
constexpr const char* kUSEventTag = "USTIME";

// The launchers that read a media line's md key to choose the frame and the viewer.
constexpr std::array<std::string_view, 5> kLaunchersReadingMd = {"VID", "ANIM", "SLDS", "AUD",
                                                                 "MIDI"};

std::string Value(const std::string& reference, const char* key) {
  std::string value;
  ZCmdLine(reference).GetValue(key, value);
  return value;
}

// One timeline's index, read the first time an event of its kind is met.
struct TimelineIndex {
  bool Tried = false;
  std::optional<std::vector<std::string>> Names;
  std::string File;  // as the profile names it
};

class MediaLines {
 public:
  explicit MediaLines(CheckContext& context) : Context(context) {}

  void Run() {
    for (const content::SharedArticle& shared : Context.Articles) {
      const content::Article& article = *shared;
      File = Context.Library.ShownFile(article);
      for (const content::MediaListEntry& entry : article.Media) {
        Entry = &entry;
        if (entry.TypeCode == "ART") {
          CheckArticleLine();
        } else {
          CheckMediaItemLine();
        }
      }
    }
  }

 private:
  void Fault(std::string message) {
    Context.Add(Severity::Fault, File, Entry->Line, std::move(message));
  }

  void CheckArticleLine() {
    if (!Context.HasArticle(Entry->Reference))
      Fault("names the article '" + Entry->Reference + "', which the work does not have");
  }

  void CheckMediaItemLine() {
    const std::string id = Value(Entry->Reference, "id");
    if (id.empty()) return Fault("a media line needs the item's id=");
    if (!Context.HasPack) return;
    const std::optional<content::MediaItem>& item = Context.MediaItemOf(Entry->Reference);
    if (!item) {
      const bool listed = Context.MediaPack().FindOffset(id) >= 0;
      return Fault(listed ? "the media item '" + id + "' has a damaged header in the media pack"
                          : "names the media item '" + id +
                                "', which the media catalogue does not have");
    }
    if (item->Type != Entry->TypeCode) {
      Fault("is a " + Entry->TypeCode + " line, but the media item '" + id + "' is of type " +
            item->Type);
    }
    const std::string md = Value(Entry->Reference, "md");
    if (md != Entry->TypeCode && std::find(kLaunchersReadingMd.begin(), kLaunchersReadingMd.end(),
                                           Entry->TypeCode) != kLaunchersReadingMd.end()) {
      Fault("needs md=" + Entry->TypeCode +
            ": its launcher chooses the frame and the viewer by it");
    }
    if (Entry->TypeCode == "EVNT") CheckEvent();
    Context.UsedItems.emplace(base::FoldCase(item->Id), *item);
  }

  void CheckEvent() {
    const bool us = base::EqualNoCase(Value(Entry->Reference, "tag"), kUSEventTag);
    const TimelineKind& kind = us ? kUS : kWorld;
    CheckEventTitle(kind);
    const std::string name = Value(Entry->Reference, "stringref");
    if (name.empty()) return Fault("an event needs the stringref= of its name in its timeline");
    TimelineIndex& index = Index(us ? 1 : 0, kind);
    if (!index.Names) return;
    const bool found =
        std::any_of(index.Names->begin(), index.Names->end(),
                    [&](const std::string& n) { return TimelineNameMatches(n, name); });
    if (!found) {
      Fault("the event '" + name + "' is not in " + index.File + ", the index file of the " +
            kind.Name + " timeline");
    }
  }

  // The title begins with its timeline's tag, which the media menu replaces; a world event
  // whose title holds the US tag would be shown as a US one.
  void CheckEventTitle(const TimelineKind& kind) {
    const ZCmdLine tags(Context.ProfileValue("Timeline", "MEDMENUNAMEDBTAGS"));
    std::string own, us;
    tags.GetValue(kind.TitleTagKey, own);
    tags.GetValue(kUS.TitleTagKey, us);
    if (!own.empty() && Entry->Title.find(own) == std::string::npos) {
      Fault("the title of a " + std::string(kind.Name) + " event needs its timeline's tag " + own);
    } else if (&kind != &kUS && !us.empty() && Entry->Title.find(us) != std::string::npos) {
      Fault("the title of a world event holds the US tag " + us +
            ", so the media menu shows it as a US event");
    }
  }

  TimelineIndex& Index(int which, const TimelineKind& kind) {
    TimelineIndex& index = Indexes[which];
    if (index.Tried) return index;
    index.Tried = true;
    index.File = Context.ProfileValue("Timeline", kind.IndexKey);
    const std::string where = std::string("Timeline/") + kind.IndexKey;
    if (index.File.empty()) {
      Context.AddProfileFault(
          "Timeline", kind.IndexKey,
          where + " names no index file: the " + kind.Name + " timeline finds no event");
      return index;
    }
    std::string path = index.File, why;
    replaceCDPath(path);
    index.Names = ReadTimelineNames(path, why);
    if (!index.Names) {
      Context.AddProfileFault("Timeline", kind.IndexKey,
                              "the " + std::string(kind.Name) + " timeline's index file " +
                                  index.File + " (" + where + ") " + why);
    }
    const std::string tag = Context.ProfileValue("Timeline", "Tag");
    if (!Context.Library.FindArticleByTag(tag, kind.SeqNum)) {
      Context.AddProfileFault("Timeline", "Tag",
                              "the " + std::string(kind.Name) + " timeline's article (tag=" + tag +
                                  " seqnum=" + std::to_string(kind.SeqNum) +
                                  ") is not among the articles");
    }
    return index;
  }

  CheckContext& Context;
  std::string File;
  const content::MediaListEntry* Entry = nullptr;
  TimelineIndex Indexes[2];
};

}  // namespace

void CheckMediaLines(CheckContext& context) { MediaLines(context).Run(); }

}  // namespace contentcheck
