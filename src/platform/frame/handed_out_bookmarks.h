// Bookmark arrays that a module hands to the host by their address in a dispatched text (the
// related articles of an article-media window, "RelArtBMs=<address>"). The module registers
// each array it hands out for as long as the array lives and withdraws it before the array
// goes; the host looks an address up here before it reads anything behind it. An address that
// was never handed out, or whose array is gone, finds nothing, and nothing is read at it.
#pragma once

#include <cstdint>
#include <optional>

#include "../toolkit/containers.h"
#include "../win/wintypes.h"
#include "bookmark.h"

using ZBookmarkArray = TArrayAsVector<ZBookmark*>;

// Registers `array` as handed out by the window `owner`; registering it again changes the
// owner. A null array is not registered.
void RegisterHandedOutBookmarks(const ZBookmarkArray* array, HWND owner);
// Withdraws `array`; a null or unregistered array changes nothing.
void WithdrawHandedOutBookmarks(const ZBookmarkArray* array);

struct HandedOutBookmarks {
  const ZBookmarkArray* Array;
  HWND Owner;  // the window that handed it out
};

// The array registered at `address`, or nothing. Only the registered addresses are compared:
// no memory at `address` is read.
std::optional<HandedOutBookmarks> FindHandedOutBookmarks(std::uintptr_t address);
