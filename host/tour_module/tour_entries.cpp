// Demonstration entry points for the tour of the sample work, until the article-media window
// shows articles by itself. Each takes the host window and a command text and places its window
// where the article-media window would show the same thing.
//
//   articlewindow "ARTICLE"   an article window where the main article stands, showing the
//                             article that ARTICLE names ("name=Volcanoes", "tag=ENCY seqnum=4")
//   factwindow "ARTICLE"      a fact in its frame where the media frame stands
//   timelinewindow "CMD"      a timeline filling its frame where the media frame stands when
//                             launched from the timeline button; CMD is its command string
//                             ("tag=USTIME stringref=<Moon landing>")
#include "article/article_window.h"
#include "article/fact.h"
#include "entry/export.h"
#include "platform/frame/transparent_window.h"
#include "timeline/timeline.h"

namespace {

// The article-media window stands at (0, 36) of the host; its main article at (0, 20) of it,
// its fact frame at (248, 4), its timeline frame at (248, 2).
constexpr TPoint kArticleAt{0, 56};
constexpr TPoint kFactFrameAt{248, 40};
constexpr TRect kFactInFrame{40, 72, 270, 308};
constexpr TPoint kTimelineFrameAt{248, 38};

HWND Created(TWindow* window) {
  if (window->Create()) return window->GetHandle();
  delete window;
  return 0;
}

}  // namespace

MX_ENTRY_POINT HWND articlewindow(HWND parent, const char* command) {
  auto* window = new MxArticleWindow(GetWindowPtr(parent), kArticleAt.x, kArticleAt.y, 248, 292,
                                     "00i07.bmp", "00i08.bmp", 1);
  window->Init(command ? command : "");
  return Created(window);
}

MX_ENTRY_POINT HWND factwindow(HWND parent, const char* command) {
  auto* frame =
      new MxTransparentWindow(GetWindowPtr(parent), kFactFrameAt.x, kFactFrameAt.y, "04o06.bmp", 0);
  auto* fact = new MxFact(frame, kFactInFrame.left, kFactInFrame.top, kFactInFrame.Width(),
                          kFactInFrame.Height());
  fact->Init(command ? command : "");
  return Created(frame);
}

MX_ENTRY_POINT HWND timelinewindow(HWND parent, const char* command) {
  auto* frame = new MxTransparentWindow(GetWindowPtr(parent), kTimelineFrameAt.x,
                                        kTimelineFrameAt.y, "04o10.bmp", 0);
  auto* timeline = new MxTimeline(frame, command ? command : "");
  timeline->Attr.W = frame->Attr.W;
  timeline->Attr.H = frame->Attr.H;
  return Created(frame);
}
