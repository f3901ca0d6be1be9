// A front end shows the screen framebuffer and brings the user's input to the window system.
// The null front end (headless runs) has no display and no input; the SDL2 front end is a real
// window. The session and the loops drive either one the same way.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/artctl/clipboard.h"
#include "platform/gdi/geometry.h"
#include "window_place.h"

class Surface;
namespace frame {
class AudioDevice;
}

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Shows the screen framebuffer, with the window system's current cursor over it.
  virtual void Present(const Surface& screen) = 0;
  // Feeds the pending input into the window system, waiting up to waitMs for some when none is
  // pending. Sets `fed` when any input arrived; false when the user asked to quit.
  virtual bool FeedInput(int waitMs, bool& fed) = 0;
  // The audio device that the frame library's sounds play on in the window; null for a front
  // end without sound.
  virtual frame::AudioDevice* Audio() = 0;
  // Puts what was copied on the desktop's clipboard; the null front end has none.
  virtual void SetClipboard(const clipboard::Content& content) = 0;
  // Where its window stands on the desktop, to be kept for the next start; none without one.
  virtual std::optional<WindowPlace> Place() const = 0;
};

std::unique_ptr<FrontEnd> MakeNullFrontEnd();
// A resizable window that shows the screen scaled to fit (screen_fit.h), at the place kept when
// it is still on the desktop, or null with the reason in `error` (no display, no SDL2). F11
// makes it fill the screen and F11 again brings it back.
std::unique_ptr<FrontEnd> MakeSdlFrontEnd(TSize screen, const std::optional<WindowPlace>& kept,
                                          std::string& error);
