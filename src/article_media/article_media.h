// MxArticleMedia: the article-media window. It shows one article beside one of the article's
// media items, with a bar of media buttons along the bottom, one per kind of media that the
// article has, that open media menus. The eight article and media entry points make it, each
// with its own initialisation, which decides what it shows first.
#pragma once

#include <memory>
#include <string>

#include "bookmark_array.h"
#include "entry/export.h"
#include "platform/controls/anim_menu_button.h"
#include "platform/frame/bookmark.h"
#include "platform/gdi/geometry.h"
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

  // At (28, 36) of the parent, 640 x 360, never erasing its background (the host's window
  // shows through where no child covers it): the main article, the Centroid button when the
  // development switch is on, and an empty media frame. A parent object is told at once that
  // its buttons 500 and 501 apply and 502 to 504 do not; the window then takes idle time. The
  // native windows are made by Create. Parent may be null.
  MxArticleMedia(TWindow* parent, const char* commandString);
  ~MxArticleMedia() override;

  // The toolkit's set-up, then the window goes to the top of its siblings.
  void SetupWindow() override;
  // Always agrees. Releases the media menu's shared bitmaps when a menu is open, tells a parent
  // object that none of its buttons 500 to 504 applies, and removes the media frame.
  bool CanClose() override;
  // Idle time goes on to an atlas viewer in the media frame, unless the host has stopped it or
  // an open media menu overlaps the viewer. True while more is wanted.
  bool IdleAction(long idleCount) override;

  // Rebuilds the media list from the main article's text control, the seven arrays and the
  // button bar: one media button per kind with items, side by side from (0, 312) in the order
  // picture, video, sound, atlas, timeline, fact. An open media menu is closed first, since it
  // lists one of the arrays. Nothing without a main article.
  void LoadButtons();

  // The initialisations of the entry points (article, picture, video, waveaudio, midiaudio,
  // atlas, fact, timeline). ArticleInit loads the article that the command string names and
  // shows its first media item (DefaultMediaInit); the others show the item that the command
  // string names and then the article that its viewer names, if any.
  void ArticleInit();
  void DefaultMediaInit();
  void PictureInit();
  void VideoInit();
  void SoundInit();
  void MidiInit();
  void AtlasInit();
  void FactInit();
  void TimelineInit();

  // Who opens an item in the media frame: an initialisation, in a window that is not shown
  // yet, or a launcher, which repaints what the old frame covered (and opens a timeline at
  // (248, 2) rather than (248, 20)).
  enum class OpenedBy { Initialisation, Launcher };
  // The article that a viewer names for its item: a reference, or for the timeline a number.
  struct ViewerArticle {
    std::string Reference;
    long Number = 0;
    bool Named() const { return !Reference.empty() || Number != 0; }
  };
  // Opens `reference` in a new media frame as an item of `kind`: the old frame goes, the
  // viewer window is forgotten, MediaType becomes the kind's code, the display state is normal
  // (the new frame stands at its normal place, even after an enlarged one), and the kind's frame
  // and viewer show the item (a picture's viewer tells the host whether its button 504 applies, an
  // atlas map enables 502 to 504). `code` chooses the video frame and the sound viewer (an
  // item's own code or its reference's md key: "VID", "ANIM", "SLDS"; "MIDI" for the MIDI
  // viewer); a video code other than those three makes no frame and calls no viewer. A sound
  // is not played here. Returns the article that the viewer names.
  ViewerArticle OpenInFrame(MediaKind kind, const std::string& reference, const std::string& code,
                            OpenedBy by);

  // The media buttons and menus. The pointer onto a kind's button (IconMovieEnter 402,
  // IconSoundEnter 412, IconPictureEnter 422, IconTimelineEnter 432, IconFactEnter 442,
  // IconAtlasEnter 452) opens the menu of the kind's list over the button: an open menu of the
  // same kind (the same launch command) stays, one of another kind is replaced. CurrentIndex
  // becomes ShownIndex when the item shown is of the kind (`kind`, a MediaType code), else -1.
  // A list that is missing or empty opens nothing.
  void IconEnter(int launchCommand, const char* kind, MxBookmarkArray* list,
                 const TRect& buttonRect, int buttonIndex);
  void IconMovieEnter();
  void IconSoundEnter();
  void IconPictureEnter();
  void IconTimelineEnter();
  void IconFactEnter();
  void IconAtlasEnter();
  // Command 460, the pointer off a media button: the menu closes unless the pointer is on it.
  void IconLeave();
  // Command 470: closes the open media menu and repaints the window with its children at once.
  void DestroyMediaMenu();
  // Command 1002 (the Centroid button): sent on to the viewer.
  void CmCentroid();

  // A button clicked: the item of the kind's list after CurrentIndex (the first after the last,
  // or when none is chosen) goes into Selection and the kind's launcher shows it. An open menu
  // is hidden meanwhile and then shown again. Nothing for a list that is missing or empty.
  void IncrementAndLaunch(MediaKind kind);
  void LaunchMovieNext();     // 401
  void LaunchSoundNext();     // 411
  void LaunchPictureNext();   // 421
  void LaunchTimelineNext();  // 431
  void LaunchFactNext();      // 441
  void LaunchAtlasNext();     // 451

  // The launchers: each shows the item that Selection names (a media menu's choice, the next
  // item, a bookmark) in a new media frame, repainting what the old frame covered, and brings
  // the picture-fact button up to date; ShownIndex becomes CurrentIndex (0 for none). Nothing
  // for an empty Selection. A selection that is shown already is rewound and played again by
  // LaunchMovie and LaunchSound, and left as it is by the others. The video frame and the
  // sound viewer go by the md key of the selection ("VID", "ANIM", "SLDS"; "MIDI"); a video of
  // any other md shows nothing. A sound plays once it is in.
  void LaunchMovie();     // 400
  void LaunchSound();     // 410
  void LaunchPicture();   // 420
  void LaunchTimeline();  // 430, at (248, 2)
  void LaunchFact();      // 440
  void LaunchAtlas();     // 450
  // The article that Selection names, in a new main article with its buttons and the button
  // bar rebuilt; both indices -1. The media frame keeps what it shows. Nothing for an empty
  // Selection or the article shown now.
  void LaunchArticle();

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

  // The development switch "DevParm"/"Centroid", read by the first construction in the process.
  static int CentroidSwitch;

 private:
  void RemoveButtons();
  void AddButton(MediaKind kind, int& x, int& slot);
  // The closing of the media frame, with the area it covered repainted at once when asked.
  void RemoveMediaFrame(bool repaint);
  // The media initialisations' one worker: the command string's item opened as an item of
  // `kind` (by `code`, as OpenInFrame takes it); then the article that its viewer names, if
  // any, in the main article with its buttons, and the item's place in the kind's list. A
  // sound plays once its article is in. The picture-fact button is brought up to date before
  // or after the article, or not at all.
  enum class FactButtonStep { None, BeforeArticle, AfterArticle };
  void MediaInit(MediaKind kind, const std::string& code, bool playSound, FactButtonStep step);
  void UpdateMainFactButton();
  void PlayInViewer();
  // The workers of the media buttons' and menus' commands, over the kind's table entry.
  void IconEnter(MediaKind kind);
  void LaunchMedia(MediaKind kind);
  // Repaints the window and its children at once, where an open menu covered them too.
  void RedrawWithChildren();

 public:
  // The host's messages. Each returns the message's result.
  // WMU_COPY, WMU_PRINT: the host is asked for the copy or the print dialog over this window:
  // the profile's "Action" of "Copydlg" or "Printdlg", " ArticleMedia=" and this window's
  // handle are dispatched as one text; nothing when the profile has no action. 0.
  LRESULT WmuCopy(WPARAM wParam, LPARAM lParam);
  LRESULT WmuPrint(WPARAM wParam, LPARAM lParam);
  // WMU_ZOOM: the viewer zooms in (wParam not 0) or out, by a posted command; nothing without
  // a viewer. 0.
  LRESULT WmuZoom(WPARAM wParam, LPARAM lParam);
  // WMU_RESIZE: the media frame goes from its normal place (248, 20), 338 x 328, to the
  // enlarged one over the main article, (0, 20), 586 x 330, or back, when there is a frame with
  // a viewer; the viewer then fills the frame. Going back repaints at once what the enlarged
  // frame covered in the parent. 0.
  LRESULT WmuResize(WPARAM wParam, LPARAM lParam);
  // WMU_CAPABILITY: 1 for capability 0, 0 for any other.
  LRESULT WmuCapability(WPARAM wParam, LPARAM lParam);
  // WMU_GETDISPLAYSTATE: 1 while the frame is enlarged, else 0.
  LRESULT WmuGetDisplayState(WPARAM wParam, LPARAM lParam);
  // WMU_CREATEBOOKMARK: CreateBookmark's bookmark, which the sender then owns.
  LRESULT WmuCreateBookmark(WPARAM wParam, LPARAM lParam);
  // WMU_ENABLEREGION2: input to the window and everything in it is taken (wParam not 0) or
  // refused (0). Refusing stops a viewer's sound or moving image, or an atlas map's idle time,
  // which taking input gives back. 0.
  LRESULT WmuEnableRegion2(WPARAM wParam, LPARAM lParam);
  // WMU_NEWBOOKMARK: shows the bookmark that lParam points to (the sender keeps it) when it
  // belongs to this window's viewers (its reference's key "viewer" is 4 or 5): its reference
  // becomes the selection and the launcher of its entry name shows it (an article beside the
  // media, a picture, a video, a wave sound, a fact, an event in the timeline, an atlas map).
  // 1 when launched; 0 for no bookmark, another viewer family, or an entry name without a
  // launcher here ("midiaudio" among them: the selection has changed all the same).
  LRESULT WmuNewBookmark(WPARAM wParam, LPARAM lParam);
  // A new bookmark of the command string that the window was made with, whatever it has shown
  // since; the caller owns it.
  ZBookmark* CreateBookmark();
  // The input gate: while input is refused, key presses and releases, pointer moves and the
  // left and right buttons' presses, releases and double clicks meant for the window or any
  // window in it are swallowed. While input is taken, Tab and Shift+Tab move the keyboard to
  // the next or the previous media button (going round), closing an open media menu, and while
  // the keyboard is on a media button the keys that an open media menu uses go to it
  // (MxMediaMenu::MenuKey). With the keyboard elsewhere in the window (the article text) and a
  // menu open that the pointer opened, every key goes on to where the keyboard is, Tab too;
  // every other message goes on.
  bool PreProcessMsg(MSG& msg) override;

 private:
  // A key pressed in the window while input is taken: true when the media buttons or the open
  // media menu used it, which they do only as PreProcessMsg says.
  bool MediaKey(uint key);
  // Invalidates the parent's area under a screen rectangle and repaints it at once; nothing
  // without a parent object.
  void RepaintInParent(TRect screenRect);

 public:
  // The window's state: what it shows, the article's media list and its per-kind arrays, the
  // media buttons and the open menu, and the host's switches. The windows are children in the
  // window tree, kept here through references that clear themselves when the window goes; the
  // media list and the arrays are the window's own (the arrays point into the list and own
  // nothing).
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

  DECLARE_RESPONSE_TABLE(MxArticleMedia);
};
