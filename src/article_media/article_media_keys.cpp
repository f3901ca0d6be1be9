// The keyboard among the media buttons: while it is on one, Tab and Shift+Tab move it to the next
// and the previous button, and past the last and the first they leave it to the host, which
// moves it on among the other controls; the keys that an open media menu uses go to the menu
// while the keyboard is on a media button. Keys pressed anywhere else in the window (the article
// text) stay there.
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
  if (!onButton) return false;
  const int at = static_cast<int>(focused - buttons.begin());
  const int next = at + (::GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
  DestroyMediaMenu();
  if (next < 0 || next >= static_cast<int>(buttons.size())) return false;
  ::SetFocus(buttons[static_cast<std::size_t>(next)]);
  return true;
}
