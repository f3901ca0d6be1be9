// MxTransparentWindow: the frame library's dialog base. A child window drawn from a background
// bitmap of the bitmaps folder (ZBitmapManager, main folder) and sized by it.
//
// Transparency: pixels of the bitmap in the key colour kTransparentKey (magenta, 255 0 255)
// are never painted, and the window neither erases its background nor hides what lies beneath
// it (WS_EX_TRANSPARENT), so the windows beneath show through there. A bitmap without that
// colour covers the whole window. Without its bitmap the window keeps the size it is given and
// paints a plain grey face.
//
// Commands 1 and 2 (from its buttons) reach the virtual CmOk and CmCancel; so do the Enter and
// Escape keys while it has the focus, through EvCharEnter and EvCharEscape. The versions here
// close the window: it is destroyed at once and the object deleted once the current message is
// done. A window placed with CenterWindow is a dialog: it takes the focus when it is created
// and when its background is clicked (an override of SetupWindow may hand it on).
//
// TWindow is a virtual base, so every class derived from this one constructs TWindow itself,
// in its most derived class, with the same parent:
//
//   class MxCopyDlg : public MxTransparentWindow {
//    public:
//     MxCopyDlg(TWindow* parent, int x, int y)
//         : TWindow(parent, nullptr, nullptr),
//           MxTransparentWindow(parent, x, y, "00o05.bmp", 0) {}
//   };
#pragma once

#include <memory>

#include "../gdi/bitmap.h"
#include "../toolkit/window.h"

inline constexpr TColor kTransparentKey{RGB(255, 0, 255)};

class MxTransparentWindow : public virtual TWindow {
 public:
  // (x, y) in the parent's client coordinates (in screen coordinates without a parent, which
  // makes a top-level window). The last argument is reserved: callers pass 0.
  MxTransparentWindow(TWindow* parent, int x, int y, const char* bitmap, int reserved);
  ~MxTransparentWindow() override;

  void SetupWindow() override;
  // The background bitmap, without its key-coloured pixels.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  virtual void CmOk();
  virtual void CmCancel();
  // The Escape key: CmCancel.
  virtual void EvCharEscape();
  // The Enter key: CmOk.
  virtual void EvCharEnter();
  // The background colour of the child windows (those there now and those made later).
  virtual void SetCtrlBkgndColor(TColor color);

  DECLARE_RESPONSE_TABLE(MxTransparentWindow);

 public:
  // Centres the window in the rectangle (left, top, right, bottom) of the parent's client area;
  // called before the window is created (a window that exists moves there).
  void CenterWindow(int left, int top, int right, int bottom);

  const char* GetClassName() override { return "MxTransparentWindow"; }

  void EvChar(uint key, uint repeatCount, uint flags);
  void EvLButtonDown(uint modKeys, TPoint& point);

 private:
  void Close();

  // The bitmap with its key pixels black, and white at the key pixels, black elsewhere (null
  // without any): drawn from, shared with every window of that bitmap.
  std::shared_ptr<TBitmap> Image;
  std::shared_ptr<TBitmap> Mask;
  TColor CtrlBkgndColor = TColor::None;
  bool IsDialog = false;
  bool Closing = false;
};
