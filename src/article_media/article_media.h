// MxArticleMedia: the article-media window. It shows one article beside one of the article's
// media items, with a bar of media buttons, one per kind of media, that open media menus. This
// is its state, and the sorting of the article's media list into one array per kind.
#pragma once

#include <memory>
#include <string>

#include "bookmark_array.h"
#include "entry/export.h"
#include "platform/controls/anim_menu_button.h"
#include "platform/frame/bookmark.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class MxMedia;
class MxMainArticle;
class MxMediaMenu;

class MX_EXPORT MxArticleMedia : public TWindow {
 public:
  // The kinds of media that have a button, in the order of ButtonRects and ButtonIndices.
  enum MediaKind { PictureKind, VideoKind, SoundKind, TimelineKind, AtlasKind, FactKind };
  static constexpr int kMediaKinds = 6;

  // The window part (at (28, 36) of the parent, 640 x 360, never erasing its background) and
  // the fields at their initial values; the native window is made by Create. Parent may be null.
  MxArticleMedia(TWindow* parent, const char* commandString);
  ~MxArticleMedia() override;

  // Non-zero when the media type code belongs to the media class: the class itself, and FLAG
  // to PIC, ANIM and SLDS to VID, MIDI to AUD. Codes compare exactly, case included.
  static int IsMediaAMemberOf(const char* code, const char* mediaClass);
  // Each appends the media list's items of its kind to the (empty) array(s) in article order,
  // sets longestTitle to the longest title added in characters (0 for none; always 0 for the
  // related articles) and returns the number of items in the (first) array.
  int CheckForMedia(MxBookmarkArray* out, int& longestTitle, const char* mediaClass);
  // Events, after rewriting their titles: everything up to and including the Usa (else the
  // World) event-database tag is replaced by that database's display text.
  int CheckForEvent(MxBookmarkArray* out, int& longestTitle);
  // Article references: those whose tag occurs in the displayed databases ("Rlartdlg",
  // "DisplayDB") go to `related`, sorted by title without regard to case; the others go to
  // `facts` and their code becomes "FACT".
  int CheckForRelatedArticles(MxBookmarkArray* related, MxBookmarkArray* facts, int& longestTitle);
  // The index of the first item of `list` that names the same stored media as `command`, or
  // -1; a command or an item that names nothing that can be found matches nothing.
  int FindIndexForMedia(MxBookmarkArray& list, std::string& command);

  // The window's state. The windows are children in the window tree, kept here through
  // references that clear themselves when the window goes; the media list and the arrays are
  // the window's own (the arrays point into the list and own nothing).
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

  // The development switch "DevParm"/"Centroid", read by the first construction in the process.
  static int CentroidSwitch;
};
