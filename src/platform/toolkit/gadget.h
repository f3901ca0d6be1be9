// TGadget: a part of a gadget window that has an id and a rectangle but no native window of
// its own. The gadget window lays gadgets out, paints them and hands them the pointer; a
// derived gadget overrides the painting and mouse hooks.
#pragma once

#include "../gdi/dc.h"
#include "../gdi/geometry.h"
#include "../win/wintypes.h"

class TGadgetWindow;

class TGadget {
 public:
  explicit TGadget(int id = 0);
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  int GetId() const { return Id; }
  // In the gadget window's client coordinates; set by the window's layout.
  const TRect& GetBounds() const { return Bounds; }
  TGadgetWindow* GetGadgetWindow() const { return Window; }
  bool GetEnabled() const { return Enabled; }
  void SetEnabled(bool enabled);

  // The size the layout gives the gadget.
  virtual TSize GetDesiredSize() const { return Size; }
  void SetSize(const TSize& size);

  // Draws the gadget inside its bounds.
  virtual void Paint(TDC& dc);
  // Repaints the gadget at the window's next paint.
  void Invalidate();

  // Pointer hooks; points are in the gadget's own coordinates (0, 0 is its top-left corner).
  // Enter and leave follow the pointer across the gadgets; after a press on the gadget it
  // gets every move and the release until the button goes up, also outside its bounds.
  virtual void LButtonDown(uint modKeys, const TPoint& point) {}
  virtual void LButtonUp(uint modKeys, const TPoint& point) {}
  virtual void MouseMove(uint modKeys, const TPoint& point) {}
  virtual void MouseEnter(uint modKeys, const TPoint& point) {}
  virtual void MouseLeave(uint modKeys, const TPoint& point) {}

  bool PtIn(const TPoint& point) const { return TRect(TPoint(), Bounds.Size()).Contains(point); }

 private:
  friend class TGadgetWindow;

  int Id;
  TRect Bounds;
  TSize Size{23, 22};
  bool Enabled = true;
  TGadgetWindow* Window = nullptr;
};
