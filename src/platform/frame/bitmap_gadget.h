// ZBitmapGadget: a button gadget drawn from a named bitmap of the profile's button set
// (ZBitmapManager::ButtonBitmap) and sized by it, in the looks of ZButtonFace, with an
// optional text centred over the bitmap in the gadget window's font. Without its bitmap it is a
// plain bevelled button of the default gadget size.
//
// Pressing it plays a press animation of `frames` frames: the first shows at once, and every
// idle round of the host advances it by `step` frames until the last, the full pressed look;
// each frame shades the face a little more. The down state of an exclusive or non-exclusive
// gadget shows the full pressed look.
//
// A click (press and release over it) changes the state by the gadget's type (an exclusive
// gadget goes down and puts the window's other exclusive gadgets up, a non-exclusive one
// toggles), tells the state observer, and then sends WM_COMMAND with the gadget's id to the
// gadget window's parent.
#pragma once

#include <functional>
#include <string>

#include "../toolkit/button_gadget.h"
#include "button_face.h"

class ZBitmapGadget : public TButtonGadget {
 public:
  ZBitmapGadget(const char* bitmap, int id, TType type, TState state, const char* text,
                int frames = 1, int step = 1);
  ~ZBitmapGadget() override;

  const std::string& GetText() const { return Text; }
  // Called after a click has changed the state, before the command is sent.
  void SetStateObserver(std::function<void()> observer) { StateObserver = std::move(observer); }

  void Paint(TDC& dc) override;
  void LButtonDown(uint modKeys, const TPoint& point) override;
  void MouseMove(uint modKeys, const TPoint& point) override;
  void LButtonUp(uint modKeys, const TPoint& point) override;

 protected:
  void PaintFace(TDC& dc, const TRect& face) override;
  void Activate() override;

 private:
  bool ShowsEnabled() const;
  void StartPress();
  void StopPress();
  bool AdvancePress();

  ZButtonFace Face;
  std::string Text;
  bool HasText;
  int Frames;
  int Step;
  int Frame = 0;  // of the press animation; 0 while not pressed
  std::function<void()> StateObserver;
};
