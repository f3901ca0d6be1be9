// TGadgetWindow: a window that lays its gadgets out left to right, paints them and routes the
// pointer to them. It owns its gadgets and its font.
#pragma once

#include <memory>
#include <vector>

#include "../gdi/font.h"
#include "gadget.h"
#include "window.h"

enum TPlacement { Before, After };

class TGadgetWindow : public TWindow {
 public:
  // font: the window takes it (null: a new TGadgetWindowFont). Until it is given a size of
  // its own (Attr.W and Attr.H), the window is as large as its gadgets.
  explicit TGadgetWindow(TWindow* parent = nullptr, TFont* font = nullptr,
                         TModule* module = nullptr);
  ~TGadgetWindow() override;

  // Takes the gadget: before or after `sibling`, or first or last without one.
  void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
  // Gives the gadget back to the caller; null when it is not in this window.
  TGadget* Remove(TGadget& gadget);
  TGadget* GadgetWithId(int id) const;
  TGadget* GadgetFromPoint(const TPoint& point) const;
  const std::vector<TGadget*>& GetGadgets() const { return Gadgets; }
  TFont& GetFont() const { return *Font; }

  // Places the gadgets again (after a gadget changed its size).
  void LayoutSession();

  const char* GetClassName() override { return "TGadgetWindow"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void EvLButtonDown(uint modKeys, TPoint& point);
  void EvMouseMove(uint modKeys, TPoint& point);
  void EvLButtonUp(uint modKeys, TPoint& point);
  void EvMouseLeave();

 private:
  void Forget(TGadget* gadget);

  std::vector<TGadget*> Gadgets;
  std::unique_ptr<TFont> Font;
  TSize WrappedSize;            // the size the layout last gave the window
  TGadget* Captured = nullptr;  // pressed, and holding the pointer until the release
  TGadget* Hovered = nullptr;   // under the pointer

  DECLARE_RESPONSE_TABLE(TGadgetWindow);
};
