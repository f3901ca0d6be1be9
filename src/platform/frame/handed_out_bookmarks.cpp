/*
 * Keeps the registered arrays in a map keyed by their address as a number, so a lookup compares
 * numbers and never follows a pointer.
 */
#include "handed_out_bookmarks.h"

#include <map>

namespace {

std::map<std::uintptr_t, HandedOutBookmarks>& Registered() {
  static std::map<std::uintptr_t, HandedOutBookmarks> arrays;
  return arrays;
}

std::uintptr_t AddressOf(const ZBookmarkArray* array) {
  return reinterpret_cast<std::uintptr_t>(array);
}

}  // namespace

void RegisterHandedOutBookmarks(const ZBookmarkArray* array, HWND owner) {
  if (array) Registered()[AddressOf(array)] = {array, owner};
}

void WithdrawHandedOutBookmarks(const ZBookmarkArray* array) {
  Registered().erase(AddressOf(array));
}

std::optional<HandedOutBookmarks> FindHandedOutBookmarks(std::uintptr_t address) {
  const auto found = Registered().find(address);
  if (found == Registered().end()) return std::nullopt;
  // The caller gets a copy of the entry, but its Array pointer is good only while the array lives.
  return found->second;
}
