/*
 * Plays the click sound to its end before the base class changes the state and sends the command,
 * which may delete the gadget.
 */
#include "anim_button_gadget.h"

#include "sound.h"

namespace {
constexpr const char* kClickSound = "sounds/click.wav";
}  // namespace

void ZAnimButtonGadget::PlayMouseUpSound() { qelPlaySound(kClickSound, 0); }

void ZAnimButtonGadget::Activate() {
  PlayMouseUpSound();
  ZBitmapGadget::Activate();
}
