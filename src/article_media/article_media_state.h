// MxArticleMediaState: the state of the article-media window (MxArticleMedia): what it shows,
// the article's media list and its per-kind arrays, the media buttons and the open menu, and
// the host's switches. It is a plain base of the window's class (no virtual functions), so
// that the windows inside the article-media window, whose libraries come before its own (the
// main article, the media frame), read the state without needing anything of that class.
#pragma once

#include <memory>
#include <string>

#include "bookmark_array.h"
#include "entry/export.h"
#include "platform/controls/anim_menu_button.h"
#include "platform/frame/bookmark.h"
#include "platform/gdi/geometry.h"
#include "platform/toolkit/window_ref.h"
#include "platform/win/wintypes.h"

class MxMedia;
class MxMainArticle;
class MxMediaMenu;

struct MX_EXPORT MxArticleMediaState {
  // The kinds of media that have a button, in the order of ButtonRects and ButtonIndices.
  enum MediaKind { PictureKind, VideoKind, SoundKind, TimelineKind, AtlasKind, FactKind };
  static constexpr int kMediaKinds = 6;

  explicit MxArticleMediaState(const char* commandString)
      : CommandString(commandString ? commandString : ""),
        CurrentCommand(CommandString),
        Buttons(std::make_unique<TWindowRef<MxAnimMenuButton>[]>(kMediaKinds)) {}

  // The windows are children in the window tree, kept here through references that clear
  // themselves when the window goes; the media list and the arrays are the window's own (the
  // arrays point into the list and own nothing).
  TWindowRef<MxMedia> MediaFrame;  // null while there is none
  TWindowRef<MxMainArticle> MainArticle;
  std::string CommandString;       // as the entry point got it, for the window's life
  int DisplayState = 0;            // 0 normal layout, 1 enlarged media frame
  HWND ViewerWindow = 0;           // the embedded viewer inside the media frame
  int MediaItemCount = 0;          // records in MediaItems
  std::string MediaType = "xxxx";  // code of the item shown; "xxxx" before the first
  std::string CurrentCommand;      // reference of what is shown now
  std::string Selection;           // reference of the item to launch next
  int CurrentIndex = -1;           // the chosen item in its kind's list; -1 none
  int ShownIndex = -1;             // the shown item in its kind's list; -1 none
  std::unique_ptr<TWindowRef<MxAnimMenuButton>[]> Buttons;  // kMediaKinds slots, from slot 0
  TRect ButtonRects[kMediaKinds];           // by MediaKind: the kind's button in the window
  int ButtonIndices[kMediaKinds] = {};      // by MediaKind: the kind's slot in Buttons
  std::unique_ptr<ZBookmark[]> MediaItems;  // the article's media list
  std::unique_ptr<MxBookmarkArray> PictureList;
  std::unique_ptr<MxBookmarkArray> VideoList;
  std::unique_ptr<MxBookmarkArray> SoundList;
  std::unique_ptr<MxBookmarkArray> EventList;
  std::unique_ptr<MxBookmarkArray> AtlasList;
  std::unique_ptr<MxBookmarkArray> FactList;
  std::unique_ptr<MxBookmarkArray> RelatedList;
  TWindowRef<MxMediaMenu> MediaMenu;  // the open media menu; null while none
  int InputEnabled = 1;               // 0 while the host has disabled input
  int AtlasIdle = 1;                  // 0 while idle time must not reach an atlas viewer
};
