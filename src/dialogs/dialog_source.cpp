/*
 * Finds the windows that the copy and print dialogs work on. A handle in the command string leads
 * to the article-media window, and its ViewerWindow leads to the window showing the media item.
 */
#include "dialog_source.h"

#include <algorithm>
#include <string>

#include "entry/window_handle_text.h"
#include "platform/base/case_fold.h"
#include "platform/settings/cmd_line.h"

MxArticleMedia* ArticleMediaNamedIn(const char* commandString) {
  std::string value;
  if (!ZCmdLine(commandString ? commandString : "").GetValue("ArticleMedia", value)) return nullptr;
  const HWND handle = ReadWindowHandle(value);
  if (!handle) return nullptr;
  // The handle may belong to another kind of window; the cast then gives null.
  return dynamic_cast<MxArticleMedia*>(GetWindowPtr(handle));
}

TWindow* MediaWindowOf(const MxArticleMedia& source) {
  return GetWindowPtr(source.ViewerWindow, source.GetApplication());
}

bool OffersMediaChoice(const MxArticleMedia* source,
                       std::initializer_list<std::string_view> types) {
  if (!source || !MediaWindowOf(*source)) return false;
  return std::any_of(types.begin(), types.end(), [source](std::string_view type) {
    return base::EqualNoCase(source->MediaType, type);
  });
}
