// Keyboard input: virtual keys by name and the character that translating a key press gives.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win/wintypes.h"

// A VK_ name (VK_NEXT), or a single letter or digit for its key.
std::optional<UINT> VirtualKeyByName(std::string_view name);
// The WM_CHAR that a press of the key gives: Enter 13, Escape 27, Backspace 8, Tab 9, the blank,
// digits, and letters (capitals while Shift is down; while Control is down a letter gives its
// control character, Ctrl+F 6); 0 for a key that gives no character.
UINT CharForKey(UINT vk, bool shift, bool control = false);
