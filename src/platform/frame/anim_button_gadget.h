// ZAnimButtonGadget: the gadget of the controls library's bitmap buttons. Besides what
// ZBitmapGadget does, it plays the button's mouse-up sound whenever a click releases it: the
// content's click sound, qelPlaySound("sounds/click.wav"), which the trace shows as
// `sound "sounds/click.wav"`.
#pragma once

#include "bitmap_gadget.h"

class ZAnimButtonGadget : public ZBitmapGadget {
 public:
  using ZBitmapGadget::ZBitmapGadget;

  // Plays the click sound and returns when it has finished (qelPlaySound).
  void PlayMouseUpSound();
  // A click made from the keyboard: what a click of the pointer does, its sound first.
  void Click() { Activate(); }

 protected:
  void Activate() override;
};
