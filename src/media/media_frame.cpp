#include "media_frame.h"

#include <memory>
#include <string>
#include <string_view>

#include "article/host_buttons.h"
#include "article/standard_buttons.h"
#include "article_media/article_media.h"
#include "platform/frame/messages.h"
#include "platform/viewers/viewers.h"

namespace {

// The frame library's window routes command 1 to CmOk and 2 to CmCancel.
constexpr int kPlayCommand = 1;
constexpr int kStopCommand = 2;
constexpr const char* kPlayBitmap = "04i11.bmp";
constexpr const char* kStopBitmap = "04i12.bmp";

// The frames with buttons, by the owner's media type code (compared whole, case included):
// their caption and where the two buttons go. A video frame takes the places the owner gives,
// each coordinate that is 0 falling back to its default; a sound frame has fixed places.
struct ButtonFrame {
  std::string_view MediaType;
  const char* Caption;
  bool TakesGivenPlaces;
  TPoint Play;
  TPoint Stop;
};
constexpr ButtonFrame kButtonFrames[] = {
    {"VID", "VideoWindow", true, {146, 191}, {194, 191}},
    {"AUD", "AudioWindow", false, {208, 288}, {256, 288}},
};
constexpr const char* kPlainCaption = "MediaWindow";

const ButtonFrame* ButtonFrameFor(const std::string& mediaType) {
  for (const ButtonFrame& frame : kButtonFrames) {
    if (mediaType == frame.MediaType) return &frame;
  }
  return nullptr;
}

TPoint PlaceOf(const ButtonFrame& frame, TPoint fallback, int givenX, int givenY) {
  if (!frame.TakesGivenPlaces) return fallback;
  return TPoint(givenX ? givenX : fallback.x, givenY ? givenY : fallback.y);
}

// A fact window lies 108 pixels inside the frame each way, at (40, 72); a picture of the fact
// takes a strip of 100 pixels at the top, and the fact moves below it.
constexpr TPoint kFactPlace{40, 72};
constexpr int kFactInset = 108;
constexpr int kPictureStripHeight = 100;

bool HasCode(const ZBookmark& item, std::string_view code) {
  return std::string_view(item.TypeCode) == code;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxMedia, MxTransparentWindow)
  EV_MESSAGE(WMU_QUERYTYPE, WmuQueryType),
  EV_MESSAGE(WMU_GETDISPLAYSTATE, WmuGetDisplayState),
END_RESPONSE_TABLE;
// clang-format on

MxMedia::MxMedia(TWindow* parent, MxArticleMedia* owner, int x, int y, const char* frameBitmap,
                 int button1X, int button1Y, int button2X, int button2Y)
    : TWindow(parent, nullptr, nullptr),
      MxTransparentWindow(parent, x, y, frameBitmap, 0),
      Owner(owner) {
  Attr.Style |= WS_CHILD;
  const ButtonFrame* frame = Owner ? ButtonFrameFor(Owner->MediaType) : nullptr;
  SetCaption(frame ? frame->Caption : kPlainCaption);
  if (!frame) return;
  MakeAnimButton(kPlayBitmap, PlaceOf(*frame, frame->Play, button1X, button1Y), this, kPlayCommand);
  MakeAnimButton(kStopBitmap, PlaceOf(*frame, frame->Stop, button2X, button2Y), this, kStopCommand);
}

MxMedia::~MxMedia() { DisableViewerButtonsTwoLevelsUp(*this); }

void MxMedia::CmOk() { PostToViewer(CM_MEDIA_PLAY); }
void MxMedia::CmCancel() { PostToViewer(CM_MEDIA_STOP); }

void MxMedia::PostToViewer(UINT command) {
  if (Owner) ::PostMessage(Owner->ViewerWindow, WM_COMMAND, command, 0);
}

LRESULT MxMedia::WmuQueryType(WPARAM, LPARAM) { return 2; }

LRESULT MxMedia::WmuGetDisplayState(WPARAM, LPARAM) {
  return ::SendMessage(GetParentH(), WMU_GETDISPLAYSTATE, 0, 0);
}

void MxMedia::MakeFactWindow(const char* factName, HWND& window, ZBookmark& articleBookmark) {
  auto* fact =
      new MxFact(this, kFactPlace.x, kFactPlace.y, Attr.W - kFactInset, Attr.H - kFactInset);
  FactWindow = fact;
  fact->Init(factName);

  std::unique_ptr<ZBookmark[]> list;
  int count = 0;
  if (FactWindow && FactWindow->ArticleChild) {
    list.reset(FactWindow->ArticleChild->GetMediaList(0, &count));
  }
  if (list) {
    articleBookmark.Reference.clear();
    bool articleFound = false;
    bool pictureFound = false;
    for (int i = 0; i < count; ++i) {
      if (!articleFound && HasCode(list[i], "ART")) {
        articleBookmark = list[i];
        articleFound = true;
      }
      if (!pictureFound && HasCode(list[i], "PIC")) {
        ShowPictureAbove(list[i]);
        pictureFound = true;
      }
    }
  }

  const bool made = FactWindow && FactWindow->Create();
  window = made && FactWindow ? FactWindow->GetHandle() : 0;
}

void MxMedia::ShowPictureAbove(const ZBookmark& picture) {
  if (FactWindow) {
    FactWindow->Attr.Y = kPictureStripHeight;
    FactWindow->Attr.H = Attr.H - kPictureStripHeight;
  }
  // The strip keeps the window defaults for its place and width; the picture viewer fits
  // itself to it.
  auto* strip = new TWindow(this, nullptr);
  strip->Attr.Style |= WS_CHILD;
  strip->Attr.H = kPictureStripHeight;
  const TWindowTracker tracker(strip);
  if (!strip->Create() || tracker.Deleted()) return;
  std::string article;
  int enlarge = 0;
  mxpicture(strip->GetHandle(), picture.Reference.c_str(), article, enlarge);
}

void MxMedia::MakeTimelineWindow(const char* command, HWND& window, long* articleNumber) {
  auto* timeline = new MxTimeline(this, command);
  TimelineWindow = timeline;
  timeline->Attr.X = 0;
  timeline->Attr.Y = 0;
  timeline->Attr.W = Attr.W;
  timeline->Attr.H = Attr.H;
  window = timeline->Create() && TimelineWindow ? TimelineWindow->GetHandle() : 0;
  if (articleNumber) *articleNumber = 0;
}
