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

// One timeline's index: what the profile says of it, checked the first time an event of its
// kind is met, and the events that name one of its events, checked against its file in one
// read once all the articles have been seen.
struct TimelineIndex {
  struct Event {
    std::string File;
    int Line;
    std::string Name;
  };
  const TimelineKind* Kind = nullptr;  // set the first time an event of the kind is met
  std::string File;                    // as the profile names it
  std::string Path;                    // where it lies, as the timeline resolves it
  std::vector<Event> Events;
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
    for (const int which : Met) CheckEventNames(Indexes[which]);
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
    if (!index.File.empty()) index.Events.push_back({File, Entry->Line, name});
  }

  // The names of the events against the index file: one read, whatever the number of events.
  void CheckEventNames(const TimelineIndex& index) {
    std::vector<std::string> names;
    for (const TimelineIndex::Event& event : index.Events) names.push_back(event.Name);
    std::string why;
    const std::optional<std::vector<bool>> found = FindTimelineNames(index.Path, names, why);
    const std::string where = std::string("Timeline/") + index.Kind->IndexKey;
    if (!found) {
      return Context.AddProfileFault("Timeline", index.Kind->IndexKey,
                                     "the " + std::string(index.Kind->Name) +
                                         " timeline's index file " + index.File + " (" + where +
                                         ") " + why);
    }
    for (std::size_t i = 0; i < index.Events.size(); ++i) {
      if ((*found)[i]) continue;
      const TimelineIndex::Event& event = index.Events[i];
      Context.Add(Severity::Fault, event.File, event.Line,
                  "the event '" + event.Name + "' is not in " + index.File +
                      ", the index file of the " + index.Kind->Name + " timeline");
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
    if (index.Kind) return index;
    index.Kind = &kind;
    index.File = Context.ProfileValue("Timeline", kind.IndexKey);
    const std::string where = std::string("Timeline/") + kind.IndexKey;
    if (index.File.empty()) {
      Context.AddProfileFault(
          "Timeline", kind.IndexKey,
          where + " names no index file: the " + kind.Name + " timeline finds no event");
      return index;
    }
    index.Path = index.File;
    replaceCDPath(index.Path);
    Met.push_back(which);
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
  std::vector<int> Met;  // the indexes that name a file, in the order their kinds were met
};

}  // namespace

void CheckMediaLines(CheckContext& context) { MediaLines(context).Run(); }

}  // namespace contentcheck
