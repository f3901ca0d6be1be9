/*
 * Sets up, idles and closes the window that pairs an article with one media item, and routes its
 * commands and messages through the response table. The constructor creates the main article and
 * an empty media frame, tells the host which buttons apply and registers for idle time. CanClose
 * switches those buttons off and removes the frame, and the destructor ends the idle registration.
 * In between, MediaType, ViewerWindow, AtlasIdle and MediaMenu decide whether idle time reaches
 * the viewer.
 */
#include "article_media.h"

#include "article/host_buttons.h"
#include "article/main_article.h"
#include "article_media_kinds.h"
#include "media/media_frame.h"
#include "media/media_menu.h"
#include "platform/frame/handed_out_bookmarks.h"
#include "platform/frame/idle.h"
#include "platform/frame/messages.h"
#include "platform/frame/screen_to_client.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/button.h"

namespace {

constexpr const char* kCaption = "ArticleMediaWindow";
constexpr TRect kPlace{28, 36, 28 + 640, 36 + 360};

// The development-only Centroid button, which hands its command on to the viewer.
constexpr TRect kCentroidButton{184, 0, 184 + 64, 0 + 30};

// The frame that stands empty until the first item is shown.
constexpr TPoint kEmptyFramePlace{248, 20};
constexpr const char* kEmptyFrameBitmap = "04o01M.bmp";

// The host's buttons as a new window finds them: 500 and 501 apply, the viewers' 502 to 504
// do not (yet).
struct HostButton {
  WPARAM Id;
  int On;
};
// The constructor sends each On value; CanClose walks the same table but ignores On and sends 0,
// so an entry added here is also switched off at closing.
constexpr HostButton kButtonsAtStart[] = {{HOST_BUTTON_COPY, 1},
                                          {HOST_BUTTON_PRINT, 1},
                                          {HOST_BUTTON_ZOOM_IN, 0},
                                          {HOST_BUTTON_ZOOM_OUT, 0},
                                          {HOST_BUTTON_ENLARGE, 0}};

// Shared by all windows in the process: after the first construction the profile is not read
// again, so a later change to the switch has no effect until a restart.
bool CentroidSwitchRead = false;

// Rectangles that merely touch do not overlap: with a spanning 0 to 10 and b 10 to 20
// horizontally, b.left < a.right is 10 < 10, which is false.
bool Overlap(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

int MxArticleMedia::CentroidSwitch = 0;

// clang-format off
DEFINE_RESPONSE_TABLE1(MxArticleMedia, TWindow)
  EV_COMMAND(kMediaKindTable[VideoKind].LaunchCommand, LaunchMovie),
  EV_COMMAND(kMediaKindTable[VideoKind].ClickCommand, LaunchMovieNext),
  EV_COMMAND(kMediaKindTable[VideoKind].EnterCommand, IconMovieEnter),
  EV_COMMAND(kMediaKindTable[SoundKind].LaunchCommand, LaunchSound),
  EV_COMMAND(kMediaKindTable[SoundKind].ClickCommand, LaunchSoundNext),
  EV_COMMAND(kMediaKindTable[SoundKind].EnterCommand, IconSoundEnter),
  EV_COMMAND(kMediaKindTable[PictureKind].LaunchCommand, LaunchPicture),
  EV_COMMAND(kMediaKindTable[PictureKind].ClickCommand, LaunchPictureNext),
  EV_COMMAND(kMediaKindTable[PictureKind].EnterCommand, IconPictureEnter),
  EV_COMMAND(kMediaKindTable[TimelineKind].LaunchCommand, LaunchTimeline),
  EV_COMMAND(kMediaKindTable[TimelineKind].ClickCommand, LaunchTimelineNext),
  EV_COMMAND(kMediaKindTable[TimelineKind].EnterCommand, IconTimelineEnter),
  EV_COMMAND(kMediaKindTable[FactKind].LaunchCommand, LaunchFact),
  EV_COMMAND(kMediaKindTable[FactKind].ClickCommand, LaunchFactNext),
  EV_COMMAND(kMediaKindTable[FactKind].EnterCommand, IconFactEnter),
  EV_COMMAND(kMediaKindTable[AtlasKind].LaunchCommand, LaunchAtlas),
  EV_COMMAND(kMediaKindTable[AtlasKind].ClickCommand, LaunchAtlasNext),
  EV_COMMAND(kMediaKindTable[AtlasKind].EnterCommand, IconAtlasEnter),
  EV_COMMAND(kMediaButtonLeaveCommand, IconLeave),
  EV_MESSAGE(WMU_COPY, WmuCopy),
  EV_MESSAGE(WMU_PRINT, WmuPrint),
  EV_MESSAGE(WMU_ZOOM, WmuZoom),
  EV_MESSAGE(WMU_RESIZE, WmuResize),
  EV_MESSAGE(WMU_CAPABILITY, WmuCapability),
  EV_MESSAGE(WMU_GETDISPLAYSTATE, WmuGetDisplayState),
  EV_MESSAGE(WMU_NEWBOOKMARK, WmuNewBookmark),
  EV_MESSAGE(WMU_CREATEBOOKMARK, WmuCreateBookmark),
  EV_MESSAGE(WMU_ENABLEREGION2, WmuEnableRegion2),
  EV_COMMAND(kMediaMenuCloseCommand, DestroyMediaMenu),
  EV_COMMAND(CM_CENTROID, CmCentroid),
END_RESPONSE_TABLE;
// clang-format on

MxArticleMedia::MxArticleMedia(TWindow* parent, const char* commandString)
    : TWindow(parent, nullptr, nullptr),
      CommandString(commandString ? commandString : ""),
      CurrentCommand(CommandString),
      Buttons(std::make_unique<TWindowRef<MxAnimMenuButton>[]>(kMediaKinds)) {
  SetCaption(kCaption);
  Attr.ExStyle |= WS_EX_TRANSPARENT;
  Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  Attr.X = kPlace.left;
  Attr.Y = kPlace.top;
  Attr.W = kPlace.Width();
  Attr.H = kPlace.Height();
  SetBkgndColor(TColor::Transparent);

  MainArticle = new MxMainArticle(this, this);

  if (!CentroidSwitchRead) {
    CentroidSwitch = ZProfile().GetBool("DevParm", "Centroid", 0);
    CentroidSwitchRead = true;
  }
  if (CentroidSwitch) {
    // No pointer is kept because the button belongs to its parent window, which deletes its
    // children.
    new TButton(this, CM_CENTROID, "Centroid", kCentroidButton.left, kCentroidButton.top,
                kCentroidButton.Width(), kCentroidButton.Height(), false);
  }

  MediaFrame = new MxMedia(this, this, kEmptyFramePlace.x, kEmptyFramePlace.y, kEmptyFrameBitmap, 0,
                           0, 0, 0);

  for (const HostButton& button : kButtonsAtStart) EnableParentButton(*this, button.Id, button.On);
  RegisterIdle(this, 1);
}

MxArticleMedia::~MxArticleMedia() {
  // Pairs with the registration in the constructor; without it the idle list would still refer to
  // a destroyed window.
  RegisterIdle(this, 0);
  // The main article hands out this array's address as text, so it is withdrawn here in the body,
  // before the member's own destruction frees the array.
  WithdrawHandedOutBookmarks(RelatedList.get());
}

void MxArticleMedia::SetupWindow() {
  TWindow::SetupWindow();
  BringWindowToTop();
}

// Does closing work as well as answering, so call it only when the window is really about to go.
// The frame is removed without a repaint.
bool MxArticleMedia::CanClose() {
  if (MediaMenu) MxMediaMenu::ReleaseBitmaps();
  for (const HostButton& button : kButtonsAtStart) EnableParentButton(*this, button.Id, 0);
  RemoveMediaFrame(false);
  return true;
}

bool MxArticleMedia::IdleAction(long idleCount) {
  // False means that no more idle time is wanted. The type must be exactly "ATLS", so the initial
  // "xxxx" also stops here.
  if (AtlasIdle != 1 || MediaType != "ATLS") return false;
  if (MediaMenu) {
    RECT viewer{};
    ::GetWindowRect(ViewerWindow, &viewer);
    // Both rectangles are in screen coordinates, so they compare directly. A menu that is open but
    // clear of the viewer does not hold idle time back.
    if (Overlap(MediaMenu->GetWindowRect(), viewer)) return false;
  }
  TWindow* viewer = GetWindowPtr(ViewerWindow, GetApplication());
  // A handle without a window object ends the idle work; otherwise the viewer's own answer decides
  // whether more follows.
  return viewer ? viewer->IdleAction(idleCount) : false;
}

// Does nothing without a frame, so repeated calls are harmless. MediaType and ViewerWindow are
// left unchanged.
void MxArticleMedia::RemoveMediaFrame(bool repaint) {
  if (!MediaFrame) return;
  // Taken first, because the rectangle can no longer be read once the native window is closed.
  TRect covered = MediaFrame->GetWindowRect();
  MediaFrame->CloseWindow(0);
  delete MediaFrame.Get();
  MediaFrame = nullptr;
  if (repaint) RepaintInParent(covered);
}

// Repaints the parent rather than this window, whose transparent background lets the parent show
// through.
void MxArticleMedia::RepaintInParent(TRect screenRect) {
  TWindow* parent = GetParentO();
  if (!parent) return;
  // With the parent's client origin at screen (100, 50), a corner at (376, 106) becomes (276, 56).
  // UpdateWindow then paints the invalidated area at once instead of waiting for the message loop.
  parent->InvalidateRect(MxScreenToClient(screenRect, parent), true);
  parent->UpdateWindow();
}
