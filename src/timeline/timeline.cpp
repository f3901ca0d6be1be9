/*
 * Connects the timeline window's buttons, messages and command string to the index searches.
 * LoadEvents opens the article of the current Kind and then has LoadIndex point CurrentData at
 * that kind's events, so Kind must be set first. Searches by year and by name both end in
 * GoToEvent, which moves the article and records the year of the event found. SwitchTo uses that
 * recorded year to open the other timeline near the same time.
 */
#include "timeline.h"

#include <bit>
#include <cstdint>
#include <string_view>

#include "article/host_buttons.h"
#include "article/standard_buttons.h"
#include "platform/base/case_fold.h"
#include "platform/frame/dispatch.h"
#include "platform/frame/messages.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/profile.h"
#include "timeline_index_cache.h"

namespace {

// These ids tie the buttons made in the constructor to their handlers in the response table, so
// each must stay distinct.
constexpr int kGoToYearCommand = 100;
constexpr int kWorldCommand = 101;
constexpr int kUSCommand = 102;

constexpr int kWidth = 338;
constexpr int kHeight = 328;
constexpr const char* kPageUpBitmap = "00i07.bmp";
constexpr const char* kPageDownBitmap = "00i08.bmp";
constexpr TPoint kPageUpPos{23, 51};
constexpr TPoint kPageDownPos{21, 251};
constexpr TRect kTextRect{22, 71, 330, 248};

constexpr const char* kGoToYearBitmap = "04i16.bmp";
constexpr TPoint kGoToYearPos{33, 274};
constexpr const char* kWorldBitmap = "04i14.bmp";
constexpr TPoint kWorldPos{193, 274};
constexpr const char* kUSBitmap = "04i15.bmp";
constexpr TPoint kUSPos{259, 274};

constexpr const char* kOptions =
    "showscrollbar=0 showicons=1 singleclick copyentirearticle scalevideofonts=0";
constexpr std::string_view kUSTag = "USTIME";

// What tells the two kinds apart: the article's sequence number in the timeline database, the
// profile key of the index file, and the window's index of the kind.
struct KindData {
  int Kind;
  const char* SeqNum;
  const char* IndexKey;
  std::shared_ptr<const MxTimelineData> MxTimeline::*Data;
};
constexpr KindData kKinds[] = {
    {MxTimeline::WorldKind, "1", "WORLDTMX", &MxTimeline::WorldData},
    {MxTimeline::USKind, "2", "USTIMETMX", &MxTimeline::USData},
};

// Relies on the order of kKinds: the US entry must stay second. A value that is neither kind gets
// the world entry.
const KindData& DataOf(int kind) { return kind == MxTimeline::USKind ? kKinds[1] : kKinds[0]; }

// The whole tag is compared, so "ustime" gives USKind while "US" gives WorldKind.
int KindFrom(const std::string& commandString) {
  std::string tag;
  ZCmdLine(commandString).GetValue("tag", tag);
  return base::EqualNoCase(tag, kUSTag) ? MxTimeline::USKind : MxTimeline::WorldKind;
}

// Press, release and double click are all covered, so no half of a click gets through; the release
// is also what Windows turns into a context menu request.
bool IsRightButton(UINT message) {
  return message == WM_RBUTTONDOWN || message == WM_RBUTTONUP || message == WM_RBUTTONDBLCLK;
}

// Whether `hwnd` is `outer` or lies inside it (its parent, or the parent's parent, ...).
bool IsWithin(HWND hwnd, HWND outer) {
  for (; hwnd; hwnd = GetParent(hwnd)) {
    if (hwnd == outer) return true;
  }
  return false;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxTimeline, MxArticleWindow)
  EV_COMMAND(kGoToYearCommand, CmGoToYear),
  EV_COMMAND(kWorldCommand, CmWorldTimeline),
  EV_COMMAND(kUSCommand, CmUSTimeline),
  EV_MESSAGE(WMU_GOTOYEAR, WmuGoToYear),
END_RESPONSE_TABLE;
// clang-format on

MxTimeline::MxTimeline(TWindow* parent, const char* commandString)
    : MxArticleWindow(parent, 0, 0, kWidth, kHeight, kPageUpBitmap, kPageDownBitmap, 1),
      CommandString(commandString ? commandString : ""),
      Kind(KindFrom(CommandString)) {
  Attr.ExStyle |= WS_EX_TRANSPARENT;
  SetCaption("MxTimeline");

  MakeAnimButton(kGoToYearBitmap, kGoToYearPos, this, kGoToYearCommand);
  // The buttons start world down, US up, whichever timeline the command string asks for.
  WorldButton =
      MakeExclusiveButton(kWorldBitmap, kWorldPos, this, kWorldCommand, TButtonGadget::Down);
  USButton = MakeExclusiveButton(kUSBitmap, kUSPos, this, kUSCommand, TButtonGadget::Up);
  ButtonHolder = new MxSelectionButtonHolder(this);
  ButtonHolder->InsertButton(WorldButton);
  ButtonHolder->InsertButton(USButton);

  PageUpPos = kPageUpPos;
  PageUpBitmap = kPageUpBitmap;
  PageDownPos = kPageDownPos;
  PageDownBitmap = kPageDownBitmap;
  TextRect = kTextRect;
}

MxTimeline::~MxTimeline() { DisableViewerButtonsTwoLevelsUp(*this); }

void MxTimeline::SetupWindow() {
  MxArticleWindow::SetupWindow();
  if (ArticleChild) ArticleChild->SetOptions(kOptions);
  // Must come before GoToName, which finds nothing while CurrentData is null.
  LoadEvents();
  std::string name;
  ZCmdLine(CommandString).GetValue("stringref", name);
  if (!name.empty()) GoToName(name.c_str());
}

void MxTimeline::LoadEvents() {
  // This tag comes from the profile, not from the command string, whose own tag only chose Kind. A
  // profile tag of "X" and the world kind give "tag=X seqnum=1".
  const std::string text = std::string("tag=") + ZProfile().Get("Timeline", "Tag", "") +
                           " seqnum=" + DataOf(Kind).SeqNum;
  Init(text.c_str());
  if (ArticleChild) {
    if (TWindow* view = GetWindowPtr(ArticleChild->GetTextWindow(), GetApplication()))
      view->SetCursor(nullptr, IDC_ARROW);
  }
  LoadIndex();
}

void MxTimeline::LoadIndex() {
  const KindData& kind = DataOf(Kind);
  // A reference to WorldData or USData itself, so the assignment below fills the window's own
  // member.
  std::shared_ptr<const MxTimelineData>& data = this->*kind.Data;
  const std::string file = ZProfile().Get("Timeline", kind.IndexKey, "");
  // Events already held are reused without asking the cache; a null result leaves the member
  // empty, so the next LoadIndex tries again.
  if (!data) data = TimelineIndexes().Find(file);
  // A plain pointer: the shared pointer in WorldData or USData keeps the events alive, so that
  // member must not be reset while this points into it.
  CurrentData = data.get();
}

int MxTimeline::GoToYear(float year) {
  return GoToEvent(CurrentData ? FindByYear(*CurrentData, year) : nullptr);
}

int MxTimeline::GoToName(const char* name) {
  return GoToEvent(CurrentData ? FindByName(*CurrentData, name) : nullptr);
}

int MxTimeline::GoToEvent(const TimelineEvent* event) {
  if (!event) return 0;
  if (ArticleChild) ArticleChild->GoToPosition(event->Position1, event->Position2);
  CheckButtons();
  // The year found, not the one asked for: with events at 1800 and 1810, asking for 1805 records
  // 1800.
  CurrentYear = event->Year;
  return 1;
}

// The chosen year does not come back from Dispatch; the dialog sends it later as WMU_GOTOYEAR to
// the handle passed here.
void MxTimeline::CmGoToYear() {
  const std::string action = ZProfile().Get("Yeardlg", "Action", "");
  if (action.empty()) return;
  ::Dispatch((action + " TimelineHandle=" + std::to_string(GetHandle())).c_str());
}

void MxTimeline::CmWorldTimeline() { SwitchTo(WorldKind); }
void MxTimeline::CmUSTimeline() { SwitchTo(USKind); }

void MxTimeline::SwitchTo(int kind) {
  if (Kind == kind) return;
  Kind = kind;
  LoadEvents();
  GoToYear(CurrentYear);
}

LRESULT MxTimeline::WmuGoToYear(WPARAM, LPARAM lParam) {
  // The bits are reinterpreted, not converted: 0xC2300000 becomes -44. Narrowing first drops the
  // upper half of a 64-bit LPARAM.
  return GoToYear(std::bit_cast<float>(static_cast<std::uint32_t>(lParam)));
}

bool MxTimeline::PreProcessMsg(MSG& msg) {
  // Returning true ends the message's handling here, before the child window it was meant for sees
  // it.
  if (IsRightButton(msg.message) && GetHandle() && IsWithin(msg.hwnd, GetHandle())) return true;
  return MxArticleWindow::PreProcessMsg(msg);
}
