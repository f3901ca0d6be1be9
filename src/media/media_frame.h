// MxMedia: the media frame on the right of the article-media window, a transparent frame window
// drawn from a frame bitmap, inside which the item shown now lives as its child: a viewer's
// window, a fact with an optional picture above it, or a timeline. Video and sound frames carry
// a play and a stop button that command the owner's viewer. The frame never decides what to
// show: the owner fills it, or asks it for a fact or a timeline.
#pragma once

#include "article/fact.h"
#include "platform/frame/bookmark.h"
#include "platform/frame/transparent_window.h"
#include "platform/toolkit/window_ref.h"
#include "timeline/timeline.h"

class MxArticleMedia;

class MxMedia : public MxTransparentWindow {
 public:
  // At (x, y) of the parent, sized by the frame bitmap; the owner passes itself as parent and
  // owner and makes the native window with Create. The owner's MediaType at this moment gives
  // the caption and the buttons: "VID" a play and a stop button at the given places (each
  // coordinate 0 takes its default separately), "AUD" the two buttons at fixed places (the
  // given ones are not used), any other code none.
  MxMedia(TWindow* parent, MxArticleMedia* owner, int x, int y, const char* frameBitmap,
          int button1X, int button1Y, int button2X, int button2Y);
  // Tells the window two levels up (the host's) to disable its buttons 502 to 504; the children
  // go with the frame.
  ~MxMedia() override;

  // The play button (command 1) and the stop button (command 2): the command is posted to the
  // owner's viewer window, and the frame stays open.
  void CmOk() override;
  void CmCancel() override;

  // WMU_QUERYTYPE: 2, whatever the parameters.
  LRESULT WmuQueryType(WPARAM wParam, LPARAM lParam);
  // WMU_GETDISPLAYSTATE: the parent's answer to the same message, sent with 0 and 0.
  LRESULT WmuGetDisplayState(WPARAM wParam, LPARAM lParam);

  const char* GetClassName() override { return "MxMedia"; }
  bool CanClose() override { return true; }

  // Shows the fact `factName` in a fact window 108 pixels smaller than the frame each way at
  // (40, 72), and returns the fact window's handle. When the fact has a media list, the article
  // bookmark becomes a copy of its first ART item (or keeps an empty reference when there is
  // none), and its first PIC item is shown above the fact in a 100-pixel strip, the fact moving
  // down to y = 100 and reaching the frame's bottom. Without a media list the bookmark is left
  // as it was. The frame's native window must exist.
  void MakeFactWindow(const char* factName, HWND& window, ZBookmark& articleBookmark);
  // Shows the timeline that `command` names over the whole frame and returns its handle; no
  // article number is known here, so `articleNumber`, when given, becomes 0. The frame's native
  // window must exist.
  void MakeTimelineWindow(const char* command, HWND& window, long* articleNumber = nullptr);

  // The windows the frame made, which its child list owns, and the article-media window whose
  // MediaType and ViewerWindow the frame reads. Each reads null once its window has gone.
  TWindowRef<MxFact> FactWindow;
  TWindowRef<MxTimeline> TimelineWindow;
  TWindowRef<MxArticleMedia> Owner;

 private:
  void PostToViewer(UINT command);
  void ShowPictureAbove(const ZBookmark& picture);

  DECLARE_RESPONSE_TABLE(MxMedia);
};
