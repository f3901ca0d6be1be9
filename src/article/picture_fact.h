/// @file
/// MxPictureFact: the picture-fact window, a small frame under the host's window that shows the
/// caption and credit of a picture, video, animation, slide show, sound or MIDI item, with a
/// close button. Escape and Return close it from anywhere inside it. The host makes it through
/// the entry point `picturefact`.
#pragma once

#include <memory>

#include "article_window.h"
#include "entry/export.h"
#include "platform/content/media_location.h"
#include "platform/frame/transparent_window.h"
#include "platform/toolkit/window_ref.h"

class MxPictureFact : public MxTransparentWindow {
 public:
  // At (x, y) of the parent, for the item at `location`, which the window takes over. The last
  // argument goes to the frame library's window unchanged.
  MxPictureFact(TWindow* parent, int x, int y, ZMediaLocation* location, int lastBaseArgument);
  ~MxPictureFact() override;

  // The close button, and the caption window when the item's header has a caption and credit.
  void SetupWindow() override;
  void EvCharEnter() override;
  const char* GetClassName() override { return "MxPictureFact"; }
  bool PreProcessMsg(MSG& msg) override;

  void EvSetFocus(HWND lostFocus);

  // The caption and credit, when there are any: a child, which reads null once it has been
  // closed or deleted.
  TWindowRef<MxArticleWindow> ArticleWindow;
  std::unique_ptr<ZMediaLocation> Location;

  DECLARE_RESPONSE_TABLE(MxPictureFact);
};

/// Command string: `cmd=<MEDIA COMMAND>` (required) and `rect=<X Y>` (the window's place in the
/// parent's client coordinates; a coordinate that is missing or cannot be read counts as 0).
/// Returns the new window's handle, or 0 without "cmd" or for an item that cannot be found.
MX_ENTRY_POINT HWND picturefact(HWND parent, const char* commandString);
