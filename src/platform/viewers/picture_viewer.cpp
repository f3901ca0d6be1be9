#include "picture_viewer.h"

#include "../gdi/memory_dc.h"
#include "viewer_drawing.h"
#include "viewer_files.h"
#include "viewers.h"

namespace viewers {
namespace {

const TColor kBackground(40, 40, 44);

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZPictureViewer, ZViewerWindow)
  EV_WM_SIZE,
END_RESPONSE_TABLE;
// clang-format on

ZPictureViewer::ZPictureViewer(TWindow* parent, const char* command)
    : ZViewerWindow(parent, "ZPictureViewer", "picture", command) {
  if (Item() && !Item()->Files.empty()) {
    const std::string& file = Item()->Files.front();
    Picture = ReadPicture(file, kBackground, "ZPictureViewer");
    if (!Picture->IsOK()) {
      Notice = FailureText(Failure::Read, file, Picture->ErrorText());
      Picture.reset();
    }
  }
  PlaceInParent({});
}

bool ZPictureViewer::EnlargeApplies() const {
  return Picture && (Picture->Width() > Attr.W || Picture->Height() > Attr.H);
}

void ZPictureViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  if (!Picture) {
    dc.FillRect(client, TBrush(kBackground));
    return DrawNotice(dc, client, Notice, TColor::White);
  }
  // The ground shows around the picture only: the picture covers the rest.
  const TRect shown = FitInto(TSize(Picture->Width(), Picture->Height()), client);
  Region ground(client);
  for (const TRect& part : ground.Subtract(shown).Rectangles())
    dc.FillRect(part, TBrush(kBackground));
  if (!Scaled || Scaled->Width() != shown.Width() || Scaled->Height() != shown.Height()) {
    Scaled = std::make_unique<TBitmap>(shown.Width(), shown.Height());
    TMemoryDC scaling(*Scaled);
    scaling.StretchDIBits(TRect(0, 0, shown.Width(), shown.Height()),
                          TRect(0, 0, Picture->Width(), Picture->Height()), *Picture);
  }
  TMemoryDC scaled(*Scaled);
  dc.BitBlt(shown, scaled, TPoint(0, 0), SRCCOPY);
}

void ZPictureViewer::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  Invalidate();
}

}  // namespace viewers

HWND mxpicture(HWND parent, const char* command, std::string& article, int& enlarge) {
  article.clear();
  enlarge = 0;
  TWindow* parentWindow = viewers::ViewerParent(parent);
  if (!parentWindow) return 0;
  auto* viewer = viewers::ZViewerWindow::Make(new viewers::ZPictureViewer(parentWindow, command));
  if (!viewer) return 0;
  article = viewer->ArticleCommand();
  enlarge = viewer->EnlargeApplies() ? 1 : 0;
  return viewer->GetHandle();
}
