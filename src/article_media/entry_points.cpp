/*
 * Makes an article-media window under a host window and runs one initialisation on it. The
 * exported functions differ only in the member function they hand to MakeArticleMedia, which
 * creates the window, initialises it and returns its handle.
 */
#include "entry_points.h"

#include "article_media.h"

namespace {

using Initialisation = void (MxArticleMedia::*)();

HWND MakeArticleMedia(HWND parent, const char* commandString, Initialisation init) {
  MxArticleMedia* window =
      CreateOrDiscard(new MxArticleMedia(GetWindowPtr(parent, nullptr), commandString));
  // Initialisation needs a created window, so a null result from CreateOrDiscard ends the call
  // with 0.
  if (!window) return 0;
  const TWindowTracker tracker(window);
  (window->*init)();
  // The window is read back through the tracker, not through `window`, because it may have been
  // destroyed during initialisation; the result is then 0.
  const TWindow* made = tracker.Get();
  return made ? made->GetHandle() : 0;
}

}  // namespace

HWND article(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::ArticleInit);
}
HWND picture(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::PictureInit);
}
HWND video(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::VideoInit);
}
HWND midiaudio(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::MidiInit);
}
HWND waveaudio(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::SoundInit);
}
HWND fact(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::FactInit);
}
HWND timeline(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::TimelineInit);
}
HWND atlas(HWND parent, const char* commandString) {
  return MakeArticleMedia(parent, commandString, &MxArticleMedia::AtlasInit);
}
