// What the copy and the print dialog share: the article-media window that a command string
// names, the window that shows its media item, and opening a dialog over it.
#pragma once

#include <initializer_list>
#include <new>
#include <string_view>

#include "article_media/article_media.h"
#include "entry/dialog_entry.h"
#include "platform/toolkit/window.h"

// The article-media window named by the key ArticleMedia (a decimal handle); null when the key
// is missing, its value is no number or 0, the handle has no window object, or that object is
// no article-media window.
MxArticleMedia* ArticleMediaNamedIn(const char* commandString);

// The window object of the source's current media window (its ViewerWindow), looked up through
// the source's application; null when there is none.
TWindow* MediaWindowOf(const MxArticleMedia& source);

// Whether a dialog offers the media choice: the source has a media window that can be looked
// up, and its media type is one of `types` (compared without regard to case).
bool OffersMediaChoice(const MxArticleMedia* source, std::initializer_list<std::string_view> types);

// The entry points of the two dialogs: the dialog over the article-media window that the
// command string names, made as a child of the parent's window object (none when the parent
// has none), centred in (0, 36, 640, 396) and created. Its handle, or 0 when none was made.
template <class Dialog>
HWND OpenDialogOver(HWND parent, const char* commandString) {
  MxArticleMedia* source = ArticleMediaNamedIn(commandString);
  if (!source) return 0;
  return CreateCentredDialog(new (std::nothrow) Dialog(GetWindowPtr(parent), source, 0, 0));
}
