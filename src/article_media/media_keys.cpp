// The keyboard among the media buttons: Tab and Shift+Tab move it from button to button, and
// the keys that an open media menu uses go to the menu.
#include <vector>

#include "article_media.h"
#include "media/media_menu.h"

bool MxArticleMedia::MediaKey(uint key) {
  if (key != VK_TAB) return MediaMenu && MediaMenu->MenuKey(key);

  std::vector<HWND> buttons;
  for (int slot = 0; slot < kMediaKinds; ++slot) {
    if (Buttons[slot] && Buttons[slot]->GetHandle()) buttons.push_back(Buttons[slot]->GetHandle());
  }
  if (buttons.empty()) return false;
  const int count = static_cast<int>(buttons.size());
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  int next = back ? count - 1 : 0;
  for (int i = 0; i < count; ++i) {
    if (buttons[static_cast<std::size_t>(i)] == ::GetFocus())
      next = (i + (back ? count - 1 : 1)) % count;
  }
  DestroyMediaMenu();
  ::SetFocus(buttons[static_cast<std::size_t>(next)]);
  return true;
}
