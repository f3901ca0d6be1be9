#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "front_end.h"
#include "keyboard.h"
#include "platform/base/utf8.h"
#include "platform/gdi/surface.h"
#include "platform/win/cursor.h"
#include "platform/win/winapi.h"
#include "sdl_audio.h"

namespace {

struct KeyMapping {
  SDL_Keycode Sdl;
  UINT Vk;
};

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
    KeyMapping{SDLK_RCTRL, VK_CONTROL},
};

UINT VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  for (const KeyMapping& k : kKeys) {
    if (k.Sdl == key) return k.Vk;
  }
  return 0;
}

// Keys whose characters SDL does not report as text input.
bool IsControlCharacterKey(UINT vk) {
  return vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_BACK || vk == VK_TAB;
}

Surface::Pixel CursorPixel(win::Cursor::Pixel c, Surface::Pixel under) {
  switch (c) {
    case win::Cursor::Black:
      return 0x000000;
    case win::Cursor::White:
      return 0xFFFFFF;
    case win::Cursor::Invert:
      return ~under & 0xFFFFFF;
    case win::Cursor::Clear:
      break;
  }
  return under;
}

class SdlFrontEnd : public FrontEnd {
 public:
  explicit SdlFrontEnd(SDL_Window* window)
      : Window(window), Sound(std::make_unique<SdlAudio>([this] { Present(win::Screen()); })) {}
  ~SdlFrontEnd() override {
    Sound.reset();
    SDL_DestroyWindow(Window);
    SDL_Quit();
  }
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void Present(const Surface& screen) override {
    SDL_Surface* target = SDL_GetWindowSurface(Window);
    if (!target) return;
    const int w = std::min(screen.Width(), target->w);
    const int h = std::min(screen.Height(), target->h);
    Frame.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      std::copy_n(screen.Row(y), w, Frame.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    if (PointerInside) DrawCursor(w, h);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, Frame.data(), w * 4, target->format->format,
                      target->pixels, target->pitch);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(Window);
  }

  bool FeedInput(int waitMs, bool& fed) override {
    Sound->CloseWhenQuiet();
    fed = false;
    SDL_Event event;
    if (!(waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event))) return true;
    do {
      fed = true;
      if (!Translate(event)) return false;
    } while (SDL_PollEvent(&event));
    return true;
  }

  frame::AudioDevice* Audio() override { return Sound.get(); }

  // The X clipboard is served by this window while the program runs.
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  // One switch from SDL's events to the window system's input; false on quit.
  bool Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEMOTION:
        PointerInside = true;
        win::InjectMouseMove(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
          win::InjectMouseMove(event.button.x, event.button.y);
          win::InjectMouseButton(event.button.button == SDL_BUTTON_LEFT,
                                 event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const UINT vk = VirtualKeyOf(event.key.keysym.sym)) {
          win::InjectKey(vk, event.type == SDL_KEYDOWN);
          if (event.type == SDL_KEYDOWN && IsControlCharacterKey(vk)) {
            win::InjectChar(CharForKey(vk, false));
          }
        }
        break;
      case SDL_TEXTINPUT:
        for (const char32_t c : base::DecodeUtf8(event.text.text)) win::InjectChar(c);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_ENTER) PointerInside = true;
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) PointerInside = false;
        break;
      default:
        break;
    }
    return true;
  }

  void DrawCursor(int w, int h) {
    const HCURSOR cursor = GetCursor();
    POINT at;
    if (!cursor || !GetCursorPos(&at)) return;
    for (int cy = 0; cy < cursor->Height; ++cy) {
      for (int cx = 0; cx < cursor->Width; ++cx) {
        const int x = at.x - cursor->HotSpot.x + cx;
        const int y = at.y - cursor->HotSpot.y + cy;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        Surface::Pixel& p = Frame[static_cast<std::size_t>(y) * w + x];
        p = CursorPixel(cursor->At(cx, cy), p);
      }
    }
  }

  SDL_Window* Window;
  std::unique_ptr<SdlAudio> Sound;
  bool PointerInside = false;
  std::vector<Surface::Pixel> Frame;
};

// Video drivers that show nothing. SDL falls back to one of them when it finds no display, so
// one is used only when SDL_VIDEODRIVER names it.
constexpr std::array<std::string_view, 2> kInvisibleDrivers = {"offscreen", "dummy"};

bool NamedInVideoDriverHint(const std::string& driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::istringstream names(hint ? hint : "");
  for (std::string name; std::getline(names, name, ',');) {
    if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<FrontEnd> MakeSdlFrontEnd(int width, int height, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string current = driver ? driver : "";
  if (std::find(kInvisibleDrivers.begin(), kInvisibleDrivers.end(), current) !=
          kInvisibleDrivers.end() &&
      !NamedInVideoDriverHint(current)) {
    error = "no display: SDL found none and would draw off the screen (driver " + current + ")";
    SDL_Quit();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Article media host", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return std::make_unique<SdlFrontEnd>(window);
}
