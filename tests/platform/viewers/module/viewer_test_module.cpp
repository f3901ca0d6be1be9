// The viewers' test module. Its entry point `viewertest` makes, in the parent window, a row of
// three frames drawn like media frames (of the frame's class, so the viewers keep clear of
// their border) and calls the picture, video and atlas viewers into them, one each.
//
// Command string: picture=ID video=ID atlas=ID (the media items shown; by default the
// volcano's picture, eruption and map). The frames' handles are traced as
// `viewertest frames P V A`.
#include <string>

#include "gdi/dc.h"
#include "settings/cmd_line.h"
#include "toolkit/window.h"
#include "viewers/viewers.h"
#include "win/trace.h"

namespace {

constexpr int kFrameWidth = 260;
constexpr int kFrameHeight = 300;
constexpr int kBorder = 10;
// The video's display, centred in its frame.
constexpr TRect kDisplay{50, 90, 210, 210};

class FrameLikeWindow : public TWindow {
 public:
  FrameLikeWindow(TWindow* parent, int x, int y) : TWindow(parent) {
    Attr.X = x;
    Attr.Y = y;
    Attr.W = kFrameWidth;
    Attr.H = kFrameHeight;
    Attr.Style |= WS_CLIPCHILDREN;
  }
  const char* GetClassName() override { return "MxMedia"; }
  void Paint(TDC& dc, bool, TRect&) override {
    const TColor bands[] = {TColor(0, 76, 63), TColor(51, 153, 127), TColor(153, 255, 255),
                            TColor(110, 183, 153), TColor(51, 102, 63)};
    TRect ring(0, 0, kFrameWidth, kFrameHeight);
    for (int i = 0; i < kBorder; ++i) {
      dc.FillRect(ring, TBrush(bands[i * 5 / kBorder]));
      ring = TRect(ring.left + 1, ring.top + 1, ring.right - 1, ring.bottom - 1);
    }
    dc.FillRect(ring, TBrush(TColor(215, 215, 215)));
  }
};

std::string Value(const ZCmdLine& command, const char* key, const char* fallback) {
  std::string value;
  return command.GetValue(key, value) && !value.empty() ? value : fallback;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) HWND viewertest(HWND parent,
                                                                  const char* command) {
  TWindow* parentObject = GetWindowPtr(parent);
  if (!parentObject) return 0;
  const ZCmdLine items(command ? command : "");
  auto* row = new TWindow(parentObject, "ViewerTest");
  row->Attr.X = 0;
  row->Attr.Y = 40;
  row->Attr.W = 3 * kFrameWidth + 20;
  row->Attr.H = kFrameHeight;
  row->SetBkgndColor(TColor::Transparent);
  FrameLikeWindow* frames[3];
  for (int i = 0; i < 3; ++i) frames[i] = new FrameLikeWindow(row, i * (kFrameWidth + 10), 0);
  if (!row->Create()) {
    delete row;
    return 0;
  }
  trace::Line("viewertest frames " + std::to_string(frames[0]->GetHandle()) + " " +
              std::to_string(frames[1]->GetHandle()) + " " +
              std::to_string(frames[2]->GetHandle()));

  std::string article;
  int enlarge = 0;
  mxpicture(frames[0]->GetHandle(), ("id=" + Value(items, "picture", "volcano-pic")).c_str(),
            article, enlarge);
  TRect display = kDisplay;
  mxvideo(frames[1]->GetHandle(), ("id=" + Value(items, "video", "volcano-eruption")).c_str(),
          display, article);
  mxatlas(frames[2]->GetHandle(), ("id=" + Value(items, "atlas", "volcano-map")).c_str(), article);
  return row->GetHandle();
}
