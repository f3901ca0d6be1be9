// Launching media items in the article-media window: the media menus that open over the media
// buttons, the next item of a kind when its button is clicked, and the launchers that show an
// item in a new media frame, or another article beside it.
#include <string>

#include "article/main_article.h"
#include "article_media.h"
#include "article_media_kinds.h"
#include "media/media_frame.h"
#include "media/media_menu.h"
#include "platform/frame/messages.h"
#include "platform/settings/hour_glass.h"

namespace {

// What a launcher does beyond showing the item, by MxArticleMedia::MediaKind.
struct LaunchRule {
  bool Restarts = false;      // launched while shown: rewound and played again
  bool ByMediaCode = false;   // the frame or the viewer goes by the selection's md key
  bool Plays = false;         // played once its viewer is in
  bool UpdatesFrame = false;  // the frame window is updated after the picture-fact button
};
// Indexed by kind, so the rows must stay in the order of kMediaKindTable, where the timeline comes
// before the atlas; the button bar has those two the other way round.
constexpr LaunchRule kLaunchRules[MxArticleMedia::kMediaKinds] = {
    {},                                                      // picture
    {.Restarts = true, .ByMediaCode = true},                 // video
    {.Restarts = true, .ByMediaCode = true, .Plays = true},  // sound
    {.UpdatesFrame = true},                                  // timeline
    {},                                                      // atlas
    {},                                                      // fact
};

bool HasItems(const MxBookmarkArray* list) { return list && !list->IsEmpty(); }

}  // namespace

// Keeps at most one menu open, told apart by its launch command. With the picture menu (420) open,
// entering the picture button again changes nothing, while entering the video button (400) closes
// it first, even if there are no videos to list.
void MxArticleMedia::IconEnter(int launchCommand, const char* kind, MxBookmarkArray* list,
                               const TRect& buttonRect, int buttonIndex) {
  if (MediaMenu) {
    if (MediaMenu->LaunchCommand == launchCommand) return;
    DestroyMediaMenu();
  }
  // A kind without items has no button to open a menu over.
  if (!HasItems(list) || buttonIndex < 0 || buttonIndex >= kMediaKinds) return;
  // The menu starts at the item on show if that is of this kind, otherwise at none. A click on the
  // button counts on from the same index, so unless the menu has moved it, the first click on
  // another kind gives item 0.
  CurrentIndex = MediaType == kind ? ShownIndex : -1;
  // The menu is given the addresses of Selection and CurrentIndex and a plain pointer to the list,
  // so it has to be gone before the list is replaced.
  MediaMenu = new MxMediaMenu(this, launchCommand, kMediaMenuCloseCommand, list, &Selection,
                              &CurrentIndex, buttonRect, Buttons[buttonIndex]);
  MediaMenu->Create();
}

void MxArticleMedia::IconEnter(MediaKind kind) {
  const MxMediaKindInfo& info = MediaKindInfo(kind);
  IconEnter(info.LaunchCommand, info.MediaType, (this->*info.List).get(), ButtonRects[kind],
            ButtonIndices[kind]);
}

void MxArticleMedia::IconMovieEnter() { IconEnter(VideoKind); }
void MxArticleMedia::IconSoundEnter() { IconEnter(SoundKind); }
void MxArticleMedia::IconPictureEnter() { IconEnter(PictureKind); }
void MxArticleMedia::IconTimelineEnter() { IconEnter(TimelineKind); }
void MxArticleMedia::IconFactEnter() { IconEnter(FactKind); }
void MxArticleMedia::IconAtlasEnter() { IconEnter(AtlasKind); }

void MxArticleMedia::IconLeave() {
  if (!MediaMenu) return;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  // The pointer may have left the button for the menu itself, which then stays open.
  if (::WindowFromPoint(cursor) != MediaMenu->GetHandle()) DestroyMediaMenu();
}

void MxArticleMedia::DestroyMediaMenu() {
  if (!MediaMenu) return;
  MediaMenu->CloseWindow(0);
  delete MediaMenu.Get();
  // Cleared before the redraw, which paints before it returns, so that painting finds no menu.
  MediaMenu = nullptr;
  RedrawWithChildren();
}

void MxArticleMedia::RedrawWithChildren() {
  RedrawWindow(nullptr, nullptr,
               RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void MxArticleMedia::CmCentroid() { ::SendMessage(ViewerWindow, WM_COMMAND, CM_CENTROID, 0); }

void MxArticleMedia::IncrementAndLaunch(MediaKind kind) {
  MxBookmarkArray* list = (this->*MediaKindInfo(kind).List).get();
  if (!HasItems(list)) return;
  if (MediaMenu) {
    MediaMenu->ShowWindow(SW_HIDE);
    RedrawWithChildren();
  }
  const int count = static_cast<int>(list->GetItemsInContainer());
  // Wraps round: with 3 items, -1 gives 0, 0 gives 1 and 2 gives 0. With a single item the index
  // comes back to 0, and if that item is already shown, LaunchMedia restarts a video or sound and
  // leaves the other kinds as they are.
  CurrentIndex = CurrentIndex == -1 || CurrentIndex + 1 >= count ? 0 : CurrentIndex + 1;
  Selection = (*list)[CurrentIndex]->Reference;
  LaunchMedia(kind);
  if (MediaMenu) MediaMenu->ShowWindow(SW_SHOW);
}

void MxArticleMedia::LaunchMovieNext() { IncrementAndLaunch(VideoKind); }
void MxArticleMedia::LaunchSoundNext() { IncrementAndLaunch(SoundKind); }
void MxArticleMedia::LaunchPictureNext() { IncrementAndLaunch(PictureKind); }
void MxArticleMedia::LaunchTimelineNext() { IncrementAndLaunch(TimelineKind); }
void MxArticleMedia::LaunchFactNext() { IncrementAndLaunch(FactKind); }
void MxArticleMedia::LaunchAtlasNext() { IncrementAndLaunch(AtlasKind); }

void MxArticleMedia::LaunchMedia(MediaKind kind) {
  if (Selection.empty()) return;
  const LaunchRule& rule = kLaunchRules[kind];
  if (Selection == CurrentCommand) {
    if (rule.Restarts) {
      ::SendMessage(ViewerWindow, WM_COMMAND, CM_MEDIA_REWIND, 0);
      // The rewind was sent, so the viewer has handled it before play is posted.
      PlayInViewer();
    }
    return;
  }

  const ZHourGlass wait;
  if (CurrentIndex == -1) CurrentIndex = 0;
  // ShownIndex keeps the position of the item on show while CurrentIndex is lent to the menus;
  // IconEnter goes back to it.
  ShownIndex = CurrentIndex;
  CurrentCommand = Selection;
  const std::string reference = Selection;
  OpenInFrame(kind, reference, rule.ByMediaCode ? MediaCodeOf(reference) : std::string(),
              OpenedBy::Launcher);
  if (rule.Plays) PlayInViewer();
  UpdateMainFactButton();
  if (rule.UpdatesFrame && MediaFrame) MediaFrame->UpdateWindow();
}

void MxArticleMedia::LaunchMovie() { LaunchMedia(VideoKind); }
void MxArticleMedia::LaunchSound() { LaunchMedia(SoundKind); }
void MxArticleMedia::LaunchPicture() { LaunchMedia(PictureKind); }
void MxArticleMedia::LaunchTimeline() { LaunchMedia(TimelineKind); }
void MxArticleMedia::LaunchFact() { LaunchMedia(FactKind); }
void MxArticleMedia::LaunchAtlas() { LaunchMedia(AtlasKind); }

void MxArticleMedia::LaunchArticle() {
  if (Selection.empty() || Selection == CurrentCommand) return;
  const ZHourGlass wait;
  if (MainArticle) {
    MainArticle->CloseWindow(0);
    delete MainArticle.Get();
  }
  // No item of the new article's lists is on show yet, so counting on from here starts at item 0.
  CurrentIndex = ShownIndex = -1;
  CurrentCommand = Selection;
  MainArticle = new MxMainArticle(this, this);
  MainArticle->Create();
  if (MainArticle) MainArticle->Init(CurrentCommand.c_str());
  // Must run after Init, since it reads the new article's media list, and before BuildButtons,
  // since it replaces RelatedList.
  LoadButtons();
  if (MainArticle) MainArticle->BuildButtons(RelatedList.get());
}
