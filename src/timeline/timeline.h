// MxTimeline: the timeline window. It shows the world or the US timeline (an article named by
// the timeline database's tag and a sequence number) through the article window, finds events in
// the timeline's index by year and by name, and has a go-to-year button and two exclusive buttons
// that switch between the two timelines below the text.
#pragma once

#include <memory>
#include <string>

#include "article/article_window.h"
#include "platform/controls/selection_button_holder.h"
#include "platform/controls/two_state_button.h"
#include "platform/toolkit/window_ref.h"
#include "timeline_index.h"

class MxTimeline : public MxArticleWindow {
 public:
  enum { WorldKind = 1, USKind = 2 };

  // 338 x 328 at (0, 0) of the parent (the media frame places it anew), no native window yet.
  // The command string's `tag` decides the kind: "USTIME" in any case the US timeline, anything
  // else (or none) the world timeline. Its `stringref` names the event to open at.
  MxTimeline(TWindow* parent, const char* commandString);
  // Tells the window two levels up to disable the host's buttons 502 to 504: for a timeline in
  // a media frame, that is the article-media window (see article/host_buttons.h).
  ~MxTimeline() override;

  // Loads the timeline of the kind and its index, then goes to the `stringref` event if any.
  void SetupWindow() override;
  // Right-button input to the window or anything inside it goes no further.
  bool PreProcessMsg(MSG& msg) override;

  // Dispatches the profile's "Yeardlg" action with " TimelineHandle=" and this window's handle.
  void CmGoToYear();
  // Each switches to its kind (nothing when it is shown already) and goes to the year last
  // gone to there.
  void CmWorldTimeline();
  void CmUSTimeline();
  // lParam: the 32 bits of a single-precision year. 1 when the window went to an event.
  LRESULT WmuGoToYear(WPARAM wParam, LPARAM lParam);

  // The article of the kind, with the plain arrow over its text, and the kind's index.
  void LoadEvents();
  // Points CurrentData at the kind's index, taking the file's events from the module's cache
  // (timeline_index_cache.h) while the window holds none of that kind.
  void LoadIndex();
  // Go to an event found in CurrentData: 1 when there was one, 0 (and nothing changes) else.
  int GoToYear(float year);
  int GoToName(const char* name);

  // The events of each kind, shared with the other timeline windows; null while none are held.
  std::shared_ptr<const MxTimelineData> WorldData;
  std::shared_ptr<const MxTimelineData> USData;
  const MxTimelineData* CurrentData = nullptr;  // the kind's events, once LoadIndex has found any
  std::string CommandString;
  int Kind;
  float CurrentYear = -1e10f;  // the year of the last event gone to
  TWindowRef<MxTwoStateButton> WorldButton;
  TWindowRef<MxTwoStateButton> USButton;
  TWindowRef<MxSelectionButtonHolder> ButtonHolder;

 private:
  void SwitchTo(int kind);
  int GoToEvent(const TimelineEvent* event);

  DECLARE_RESPONSE_TABLE(MxTimeline);
};
