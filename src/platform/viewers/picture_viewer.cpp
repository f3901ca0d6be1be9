/*
 * Shows one picture from a copy already scaled to the window. The constructor draws that copy once
 * at the window's first size, and Paint draws it again when the fitted size no longer matches, so
 * resizing needs no more than an invalidation. A failed read leaves Scaled null and a notice in
 * its place.
 */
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
  PlaceInParent({});
  if (Item() && !Item()->Files.empty()) {
    File = Item()->Files.front();
    Notice = RefusedText(Failure::Read, *Item(), 0);
    // A refused file is not read: Scaled stays null and Paint shows the notice.
    if (Notice.empty()) Draw(TRect(0, 0, Attr.W, Attr.H));
  }
}

bool ZPictureViewer::Draw(const TRect& area) {
  ShownPicture picture = DrawPicture(
      File, [&area](TSize own) { return FitInto(own, area).Size(); }, Scaling::Sampled, kBackground,
      "ZPictureViewer");
  Scaled = std::move(picture.Pixels);
  if (!Scaled) {
    Notice = FailureText(Failure::Read, File, picture.Problem);
    // With Scaled null, Paint does not call Draw again, so a failed file is not read and reported
    // at each repaint.
    File.clear();
    return false;
  }
  Size = picture.Size;
  return true;
}

bool ZPictureViewer::EnlargeApplies() const {
  // One side is enough: an 800 by 300 picture in a 400 by 400 window can be enlarged.
  return Scaled && (Size.cx > Attr.W || Size.cy > Attr.H);
}

const TDib* ZPictureViewer::PrintPicture() {
  if (!Scaled) return nullptr;
  if (!Printed) Printed = WholePicture(File, kBackground);
  return Printed.get();
}

void ZPictureViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  const TRect shown = Scaled ? FitInto(Size, client) : TRect();
  if (Scaled && !shown.IsEmpty() &&
      (Scaled->Width() != shown.Width() || Scaled->Height() != shown.Height()))
    Draw(client);
  // This test comes after the redraw because a failed Draw has just cleared Scaled.
  if (!Scaled) {
    dc.FillRect(client, TBrush(kBackground));
    return DrawNotice(dc, client, Notice, TColor::White);
  }
  // The ground shows around the picture only: the picture covers the rest.
  Region ground(client);
  for (const TRect& part : ground.Subtract(shown).Rectangles())
    dc.FillRect(part, TBrush(kBackground));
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
