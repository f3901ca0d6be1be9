#include "anim_button_gadget.h"

#include <string>

#include "../settings/cd_path.h"
#include "sound.h"

namespace {
constexpr const char* kClickSound = "sounds/click.wav";
}  // namespace

void ZAnimButtonGadget::PlayMouseUpSound() {
  std::string path = kClickSound;
  replaceCDPath(path);
  qelPlaySound(path.c_str(), 0);
}

void ZAnimButtonGadget::Activate() {
  PlayMouseUpSound();
  ZBitmapGadget::Activate();
}
