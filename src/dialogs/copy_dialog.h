/// @file
/// MxCopyDlg: the copy dialog. It asks whether to copy the article text or the media item that
/// an article-media window shows, and on OK has the chosen window copy its own contents. The
/// host makes it through the entry point `copydlg`, which the window's copy request asks for.
#pragma once

#include "article_media/article_media.h"
#include "entry/export.h"
#include "platform/controls/multiple_select_bar.h"
#include "platform/frame/transparent_window.h"
#include "platform/toolkit/window_ref.h"

class MxCopyDlg : public MxTransparentWindow {
 public:
  // Not yet created. The media choice is offered when the source shows an article, a picture
  // or a fact in a window that can be looked up.
  MxCopyDlg(TWindow* parent, MxArticleMedia* source, int x, int y);
  ~MxCopyDlg() override;

  // Sends the copy command of each chosen window, the media window's before the article's,
  // with the source's media type and windows as they are now; then closes. A source, media
  // window or main article that is gone by then gets nothing.
  void CmOk() override;
  const char* GetClassName() override { return "MxCopyDlg"; }

  // The article-media window served; null once it has been deleted.
  TWindowRef<MxArticleMedia> Source;
  // The bar of choices, a child of the dialog.
  TWindowRef<MxMultipleSelectBar> ChoiceBar;

  DECLARE_RESPONSE_TABLE(MxCopyDlg);
};

/// Command string: ArticleMedia=N, the handle of the article-media window to copy from. Returns
/// the new dialog's handle, or 0 when the key is missing, its value is no number or 0, or the
/// handle is not that of an article-media window.
MX_ENTRY_POINT HWND copydlg(HWND parent, const char* commandString);
