/*
 * Maps key names to virtual key codes through a fixed table, and key codes to characters by
 * arithmetic on their ASCII values. Both directions rely on letter and digit keys having the codes
 * of 'A' to 'Z' and '0' to '9'.
 */
#include "keyboard.h"

#include <array>

namespace {

struct NamedKey {
  std::string_view Name;
  UINT Value;
};

// The # operator takes the name before it is expanded, so each entry pairs the text "VK_TAB" with
// that constant's value.
#define MX_NAMED(name) \
  NamedKey { #name, name }
constexpr std::array kKeys = {
    MX_NAMED(VK_LBUTTON), MX_NAMED(VK_RBUTTON), MX_NAMED(VK_BACK),    MX_NAMED(VK_TAB),
    MX_NAMED(VK_RETURN),  MX_NAMED(VK_SHIFT),   MX_NAMED(VK_CONTROL), MX_NAMED(VK_ESCAPE),
    MX_NAMED(VK_SPACE),   MX_NAMED(VK_PRIOR),   MX_NAMED(VK_NEXT),    MX_NAMED(VK_END),
    MX_NAMED(VK_HOME),    MX_NAMED(VK_LEFT),    MX_NAMED(VK_UP),      MX_NAMED(VK_RIGHT),
    MX_NAMED(VK_DOWN),    MX_NAMED(VK_DELETE),  MX_NAMED(VK_F1),      MX_NAMED(VK_F3),
    MX_NAMED(VK_MENU),
};
#undef MX_NAMED

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<UINT> VirtualKeyByName(std::string_view name) {
  if (name.size() == 1 && (IsLetter(name[0]) || IsDigit(name[0]))) {
    const char c = name[0];
    // Small letters share the capital's key: 'f' gives 70, the code of 'F'.
    return static_cast<UINT>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  for (const NamedKey& k : kKeys) {
    if (k.Name == name) return k.Value;
  }
  return std::nullopt;
}

UINT CharForKey(UINT vk, bool shift, bool control) {
  switch (vk) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK:
    case VK_TAB:
    case VK_SPACE:
      return vk;  // these keys' codes are their characters
    default:
      break;
  }
  if (vk >= '0' && vk <= '9') return vk;
  // Tested before Shift, so Ctrl+Shift+C gives 3, as Ctrl+C does.
  if (vk >= 'A' && vk <= 'Z' && control) return vk - 'A' + 1;
  if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
  return 0;
}
