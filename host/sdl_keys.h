// The keyboard of the SDL window: SDL's keys as the window system's virtual keys.
#pragma once

#include <SDL.h>

#include "platform/win/wintypes.h"

// The virtual key of an SDL key; 0 for a key that the window system has no use for.
UINT VirtualKeyOf(SDL_Keycode key);
// Whether the key types a character that SDL does not report as text input (Enter, Escape,
// Backspace, Tab): the window injects it itself.
bool IsControlCharacterKey(UINT vk);
