// Opening a media item in the media frame of the article-media window: a new frame of the
// item's kind, and the kind's viewer inside it.
#include <string>

#include "article/host_buttons.h"
#include "article_media.h"
#include "article_media_kinds.h"
#include "media/media_frame.h"
#include "platform/frame/bookmark.h"
#include "platform/viewers/viewers.h"

namespace {

using ViewerArticle = MxArticleMedia::ViewerArticle;

// The viewers: each shows `reference` in the frame window, keeps its window as the window's
// ViewerWindow and does its kind's steps after the call.
using Viewer = void (*)(MxArticleMedia& window, HWND frame, const std::string& reference,
                        const std::string& code, ViewerArticle& article);

// The number in `enlarge` stays 0 unless mxpicture changes it, and it alone decides the enlarge
// button's state. That is why the button is set after the viewer call and not before it.
void ShowPicture(MxArticleMedia& window, HWND frame, const std::string& reference,
                 const std::string&, ViewerArticle& article) {
  int enlarge = 0;
  window.ViewerWindow = mxpicture(frame, reference.c_str(), article.Reference, enlarge);
  if (window.MediaFrame) window.MediaFrame->UpdateWindow();
  EnableParentButton(window, HOST_BUTTON_ENLARGE, enlarge);
}

// VideoFrameFor is dereferenced here without a check. OpenInFrame returns early for a video code
// that has no entry, so a call through kViewers arrives with a known code.
void ShowVideo(MxArticleMedia& window, HWND frame, const std::string& reference,
               const std::string& code, ViewerArticle& article) {
  TRect display = VideoFrameFor(code)->Display;
  // Pending painting of the frame is done before the viewer call, where ShowPicture does it
  // afterwards.
  if (window.MediaFrame) window.MediaFrame->UpdateWindow();
  window.ViewerWindow = mxvideo(frame, reference.c_str(), display, article.Reference);
}

void ShowSound(MxArticleMedia& window, HWND frame, const std::string& reference,
               const std::string& code, ViewerArticle& article) {
  // The comparison is exact and case-sensitive: "MIDI" goes to mxmidiaudio, and every other code,
  // "AUD" for example, to mxwaveaudio.
  const auto viewer = code == "MIDI" ? mxmidiaudio : mxwaveaudio;
  window.ViewerWindow = viewer(frame, reference.c_str(), article.Reference);
}

void ShowAtlas(MxArticleMedia& window, HWND frame, const std::string& reference, const std::string&,
               ViewerArticle& article) {
  window.ViewerWindow = mxatlas(frame, reference.c_str(), article.Reference);
  for (const WPARAM button : {HOST_BUTTON_ZOOM_IN, HOST_BUTTON_ZOOM_OUT, HOST_BUTTON_ENLARGE})
    EnableParentButton(window, button, 1);
}

// The media frame makes this viewer itself and writes its handle into ViewerWindow. The article
// comes back in a bookmark, of which only the reference is passed on.
void ShowFact(MxArticleMedia& window, HWND, const std::string& reference, const std::string&,
              ViewerArticle& article) {
  ZBookmark articleBookmark;
  if (window.MediaFrame) {
    window.MediaFrame->MakeFactWindow(reference.c_str(), window.ViewerWindow, articleBookmark);
  }
  article.Reference = articleBookmark.Reference;
}

// The article comes back as a number here, not as a reference, so the caller must look at Number
// for this kind.
void ShowTimeline(MxArticleMedia& window, HWND, const std::string& reference, const std::string&,
                  ViewerArticle& article) {
  if (window.MediaFrame) {
    window.MediaFrame->MakeTimelineWindow(reference.c_str(), window.ViewerWindow, &article.Number);
  }
}

// By MxArticleMedia::MediaKind.
constexpr Viewer kViewers[MxArticleMedia::kMediaKinds] = {ShowPicture,  ShowVideo, ShowSound,
                                                          ShowTimeline, ShowAtlas, ShowFact};

}  // namespace

// Replaces the media frame and its viewer, and returns the article that the viewer named. When no
// frame can be opened, the result is a ViewerArticle as constructed.
MxArticleMedia::ViewerArticle MxArticleMedia::OpenInFrame(MediaKind kind,
                                                          const std::string& reference,
                                                          const std::string& code, OpenedBy by) {
  const MxMediaKindInfo& info = MediaKindInfo(kind);
  RemoveMediaFrame(by == OpenedBy::Launcher);
  // Cleared before the early returns below, so that none of them leaves the old viewer's handle
  // behind.
  ViewerWindow = 0;
  MediaType = info.MediaType;
  // The new frame comes at its normal place, and the display state says so.
  DisplayState = 0;

  ViewerArticle article;
  const MxVideoFrame* video = kind == VideoKind ? VideoFrameFor(code) : nullptr;
  // By now the old frame has been removed and MediaType already names the new kind.
  if (kind == VideoKind && !video) return article;
  const TPoint at = by == OpenedBy::Launcher ? info.LauncherPlace : info.InitialisationPlace;
  const TPoint button1 = video ? video->Button1 : TPoint();
  const TPoint button2 = video ? video->Button2 : TPoint();
  MediaFrame = new MxMedia(this, this, at.x, at.y, video ? video->Bitmap : info.FrameBitmap,
                           button1.x, button1.y, button2.x, button2.y);
  // MediaFrame is tested again after Create because the reference clears itself if the window goes
  // while it is being created.
  if (!MediaFrame->Create() || !MediaFrame) return article;
  // The table follows the order of MediaKind: TimelineKind is 3 and picks the fourth entry,
  // ShowTimeline. A new kind needs its viewer at the same position.
  kViewers[kind](*this, MediaFrame->GetHandle(), reference, code, article);
  return article;
}
