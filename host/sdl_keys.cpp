/*
 * Translates SDL key codes to virtual keys: letters and digits by arithmetic, other keys by a
 * linear search of a table, with 0 for a key that neither covers. The control-character test takes
 * the translated key, so callers translate first.
 */
#include "sdl_keys.h"

#include <array>

namespace {

struct KeyMapping {
  SDL_Keycode Sdl;
  UINT Vk;
};

// Both sides of a modifier share one virtual key, so left and right Shift cannot be told apart
// after translation. The first matching entry wins.
constexpr std::array kKeys = {
    KeyMapping{SDLK_RETURN, VK_RETURN}, KeyMapping{SDLK_KP_ENTER, VK_RETURN},
    KeyMapping{SDLK_ESCAPE, VK_ESCAPE}, KeyMapping{SDLK_BACKSPACE, VK_BACK},
    KeyMapping{SDLK_TAB, VK_TAB},       KeyMapping{SDLK_SPACE, VK_SPACE},
    KeyMapping{SDLK_PAGEUP, VK_PRIOR},  KeyMapping{SDLK_PAGEDOWN, VK_NEXT},
    KeyMapping{SDLK_HOME, VK_HOME},     KeyMapping{SDLK_END, VK_END},
    KeyMapping{SDLK_LEFT, VK_LEFT},     KeyMapping{SDLK_RIGHT, VK_RIGHT},
    KeyMapping{SDLK_UP, VK_UP},         KeyMapping{SDLK_DOWN, VK_DOWN},
    KeyMapping{SDLK_DELETE, VK_DELETE}, KeyMapping{SDLK_F1, VK_F1},
    KeyMapping{SDLK_F3, VK_F3},         KeyMapping{SDLK_LSHIFT, VK_SHIFT},
    KeyMapping{SDLK_RSHIFT, VK_SHIFT},  KeyMapping{SDLK_LCTRL, VK_CONTROL},
    KeyMapping{SDLK_RCTRL, VK_CONTROL}, KeyMapping{SDLK_LALT, VK_MENU},
    KeyMapping{SDLK_RALT, VK_MENU},
};

}  // namespace

UINT VirtualKeyOf(SDL_Keycode key) {
  // SDL letter codes are lower-case ASCII and virtual keys upper-case: SDLK_c gives 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  for (const KeyMapping& k : kKeys) {
    if (k.Sdl == key) return k.Vk;
  }
  return 0;
}

bool IsControlCharacterKey(UINT vk) {
  return vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_BACK || vk == VK_TAB;
}
