#include <SDL.h>

#include <algorithm>
#include <array>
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
#include "screen_fit.h"
#include "sdl_audio.h"
#include "sdl_keys.h"
#include "x_clipboard.h"

namespace {

constexpr const char* kTitle = "Article media host";
// The window may be made smaller than the screen, down to half its size.
constexpr int kSmallestShare = 2;
// A new window takes the largest whole multiple of the screen that fits in this part of the
// desktop, so that it is not tiny on a large display.
constexpr double kNewWindowShare = 0.9;

Surface::Pixel CursorPixel(win::Cursor::Pixel c, Surface::Pixel under) {
  switch (c) {
    case win::Cursor::Black:
      return 0x000000;
    case win::Cursor::White:
      return 0xFFFFFF;
    case win::Cursor::Invert:
      // The mask keeps the unused top byte zero: over 0x0000FF the result is 0xFFFF00.
      return ~under & 0xFFFFFF;
    case win::Cursor::Clear:
      break;
  }
  return under;
}

class SdlFrontEnd : public FrontEnd {
 public:
  SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, TSize screen, const WindowPlace& place)
      : Window(window),
        Renderer(renderer),
        Sound(std::make_unique<SdlAudio>([this] { Present(win::Screen()); })),
        ScreenSize(screen),
        Windowed(place) {
    KeepPlace();
  }
  ~SdlFrontEnd() override {
    Sound.reset();
    if (Texture) SDL_DestroyTexture(Texture);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    SDL_Quit();
  }
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  // The screen, with the cursor over it, scaled into the window's drawable area.
  void Present(const Surface& screen) override {
    const int w = screen.Width();
    const int h = screen.Height();
    if (w <= 0 || h <= 0 || !ScreenTexture(w, h)) return;
    ScreenSize = TSize(w, h);
    Frame.assign(screen.Row(0), screen.Row(0) + static_cast<std::ptrdiff_t>(w) * h);
    if (PointerInside) DrawCursor(w, h);
    SDL_UpdateTexture(Texture, nullptr, Frame.data(), w * 4);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(Renderer, &dw, &dh);
    Fit = FitScreen(ScreenSize, TSize(dw, dh));
    SDL_SetTextureScaleMode(Texture, Fit.Sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Renderer);
    const SDL_Rect shown{Fit.Shown.left, Fit.Shown.top, Fit.Shown.Width(), Fit.Shown.Height()};
    SDL_RenderCopy(Renderer, Texture, nullptr, &shown);
    SDL_RenderPresent(Renderer);
  }

  bool FeedInput(int waitMs, bool& fed) override {
    Sound->CloseWhenQuiet();
    if (Desktop) Desktop->Serve();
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

  // On an X display the host serves the clipboard itself, a picture beside the text; elsewhere
  // SDL serves the text.
  void SetClipboard(const clipboard::Content& content) override {
    if (Desktop) {
      Desktop->Set(content.Text, content.Png);
    } else {
      SDL_SetClipboardText(content.Text.c_str());
    }
  }

  std::optional<WindowPlace> Place() const override {
    WindowPlace place = Windowed;
    place.FullScreen = FullScreen();
    return place;
  }

 private:
  bool ScreenTexture(int w, int h) {
    if (Texture && TextureSize.cx == w && TextureSize.cy == h) return true;
    if (Texture) SDL_DestroyTexture(Texture);
    Texture =
        SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    TextureSize = TSize(w, h);
    return Texture != nullptr;
  }

  bool FullScreen() const {
    return (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }

  // Where the window stands while it does not fill the screen, for the next start.
  void KeepPlace() {
    if (FullScreen() || (SDL_GetWindowFlags(Window) & SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(Window, &Windowed.X, &Windowed.Y);
    SDL_GetWindowSize(Window, &Windowed.Width, &Windowed.Height);
  }

  // The screen point under a point of the window (in the window's points, which a HiDPI
  // display shows with more pixels); whether it is on the screen.
  TPoint ScreenPoint(int x, int y, bool& onScreen) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(Window, &ww, &wh);
    SDL_GetRendererOutputSize(Renderer, &dw, &dh);
    const TPoint drawable(ww > 0 ? x * dw / ww : x, wh > 0 ? y * dh / wh : y);
    return ScreenPointAt(Fit, ScreenSize, drawable, onScreen);
  }

  void MovePointer(int x, int y, bool& onScreen) {
    const TPoint at = ScreenPoint(x, y, onScreen);
    PointerInside = onScreen;
    win::InjectMouseMove(at.x, at.y);
  }

  // One switch from SDL's events to the window system's input; false on quit.
  bool Translate(const SDL_Event& event) {
    bool onScreen = false;
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y, onScreen);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
          MovePointer(event.button.x, event.button.y, onScreen);
          const bool down = event.type == SDL_MOUSEBUTTONDOWN;
          // A press on the bars beside the screen is no press on it; a release always ends
          // what a press began.
          if (onScreen || !down) {
            win::InjectMouseButton(event.button.button == SDL_BUTTON_LEFT, down,
                                   down && event.button.clicks == 2);
          }
        }
        break;
      case SDL_MOUSEWHEEL: {
        const int notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (PointerInside) win::InjectMouseWheel(notches * WHEEL_DELTA);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_F11) {
          if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            SDL_SetWindowFullscreen(Window, FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
        } else if (const UINT vk = VirtualKeyOf(event.key.keysym.sym)) {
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
        if (event.window.event == SDL_WINDOWEVENT_MOVED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          KeepPlace();
        }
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
        // The hot spot, not the bitmap's corner, sits on the pointer. With the pointer at x = 2
        // and a hot spot at 5, columns 0 to 2 fall left of the frame and are skipped, and column 3
        // lands on x = 0.
        const int x = at.x - cursor->HotSpot.x + cx;
        const int y = at.y - cursor->HotSpot.y + cy;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        Surface::Pixel& p = Frame[static_cast<std::size_t>(y) * w + x];
        p = CursorPixel(cursor->At(cx, cy), p);
      }
    }
  }

  SDL_Window* Window;
  SDL_Renderer* Renderer;
  std::unique_ptr<SdlAudio> Sound;
  std::unique_ptr<XClipboard> Desktop =
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0 ? XClipboard::Open() : nullptr;
  SDL_Texture* Texture = nullptr;
  TSize TextureSize;
  TSize ScreenSize;
  ScreenFit Fit;
  WindowPlace Windowed;
  bool PointerInside = false;
  std::vector<Surface::Pixel> Frame;
};

// Video drivers that show nothing. SDL falls back to one of them when it finds no display, so
// one is used only when SDL_VIDEODRIVER names it.
constexpr std::array<std::string_view, 2> kInvisibleDrivers = {"offscreen", "dummy"};

// The hint may be a comma-separated list, such as x11,dummy, and also reflects the environment
// variable. Names match whole and without regard to case; an unset hint matches nothing.
bool NamedInVideoDriverHint(const std::string& driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::istringstream names(hint ? hint : "");
  for (std::string name; std::getline(names, name, ',');) {
    if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
  }
  return false;
}

// The place kept, when it is still on one of the desktop's displays; else a new window of the
// largest whole multiple of the screen that fits the first display, centred on it.
WindowPlace PlaceOnDesktop(TSize screen, const std::optional<WindowPlace>& kept) {
  const int displays = SDL_GetNumVideoDisplays();
  if (kept) {
    const SDL_Rect window{kept->X, kept->Y, kept->Width, kept->Height};
    for (int d = 0; d < displays; ++d) {
      SDL_Rect bounds, overlap;
      if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 &&
          SDL_IntersectRect(&window, &bounds, &overlap)) {
        return *kept;
      }
    }
  }
  int scale = 1;
  SDL_Rect usable;
  if (displays > 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while ((scale + 1) * screen.cx <= kNewWindowShare * usable.w &&
           (scale + 1) * screen.cy <= kNewWindowShare * usable.h) {
      ++scale;
    }
  }
  WindowPlace place;
  place.X = SDL_WINDOWPOS_CENTERED;
  place.Y = SDL_WINDOWPOS_CENTERED;
  place.Width = scale * screen.cx;
  place.Height = scale * screen.cy;
  place.FullScreen = kept && kept->FullScreen;
  return place;
}

}  // namespace

std::unique_ptr<FrontEnd> MakeSdlFrontEnd(TSize screen, const std::optional<WindowPlace>& kept,
                                          std::string& error) {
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
  const WindowPlace place = PlaceOnDesktop(screen, kept);
  const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (place.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(kTitle, place.X, place.Y, place.Width, place.Height, flags);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, screen.cx / kSmallestShare, screen.cy / kSmallestShare);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return std::make_unique<SdlFrontEnd>(window, renderer, screen, place);
}
