// The keyboard among the media buttons: Tab and Shift+Tab move it from button to button, and
// the keys that an open media menu uses go to the menu while the keyboard is on a media button.
// Keys pressed anywhere else in the window (the article text) stay there.
#include <algorithm>
#include <vector>

#include "article_media.h"
#include "media/media_menu.h"

bool MxArticleMedia::MediaKey(uint key) {
  std::vector<HWND> buttons;
  for (int slot = 0; slot < kMediaKinds; ++slot) {
    if (Buttons[slot] && Buttons[slot]->GetHandle()) buttons.push_back(Buttons[slot]->GetHandle());
  }
  const HWND focus = ::GetFocus();
  const auto focused = std::find(buttons.begin(), buttons.end(), focus);
  const bool onButton = focus && focused != buttons.end();
  if (key != VK_TAB) return onButton && MediaMenu && MediaMenu->MenuKey(key);

  // From outside the buttons Tab brings the keyboard onto them, unless a menu that the pointer
  // opened is open: the keys then belong to where the keyboard is.
  if (buttons.empty() || (!onButton && MediaMenu)) return false;
  const int count = static_cast<int>(buttons.size());
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  int next = back ? count - 1 : 0;
  if (onButton) {
    const int at = static_cast<int>(focused - buttons.begin());
    next = (at + (back ? count - 1 : 1)) % count;
  }
  DestroyMediaMenu();
  ::SetFocus(buttons[static_cast<std::size_t>(next)]);
  return true;
}
