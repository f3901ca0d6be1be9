/// @file
/// MxPrintDlg: the print dialog. It asks for the user's name and whether to print the article
/// text, the media item that an article-media window shows, or both. On OK it stores the name,
/// writes it into the print header file of each article about to be printed, and has each
/// chosen window print its own contents. The host makes it through the entry point `printdlg`,
/// which the window's print request asks for.
#pragma once

#include <string>

#include "article_media/article_media.h"
#include "entry/export.h"
#include "platform/controls/two_state_button.h"
#include "platform/frame/transparent_window.h"
#include "platform/toolkit/edit.h"
#include "platform/toolkit/window_ref.h"

class MxPrintDlg : public MxTransparentWindow {
 public:
  // Not yet created. The media choice is offered when the source shows an article, a picture,
  // an atlas map or a fact in a window that can be looked up.
  MxPrintDlg(TWindow* parent, MxArticleMedia* source, int x, int y);
  ~MxPrintDlg() override;

  // The stored user name in the name field, selected whole, with the keyboard focus.
  void SetupWindow() override;
  // Enter in the name field goes to the dialog, which answers it as OK.
  bool PreProcessMsg(MSG& msg) override;
  // Stores the typed name (also when empty) as "Global Config"/"UserName", then prints the
  // chosen windows, the media window before the main article, with the source's media type
  // and windows as they are now; then closes. What is gone by then gets nothing.
  void CmOk() override;
  const char* GetClassName() override { return "MxPrintDlg"; }

  void EvSetFocus(HWND lostFocus);

  // The first line of the header file becomes "From the Desk of " and the stored user name;
  // an empty file name does nothing, and a file that cannot be written is reported.
  void StampPrintHeader(const std::string& fileName);

  // The article-media window served; null once it has been deleted.
  TWindowRef<MxArticleMedia> Source;
  TWindowRef<TEdit> UserNameEdit;
  TWindowRef<MxTwoStateButton> PrintArticleButton;
  TWindowRef<MxTwoStateButton> PrintMediaButton;  // null when the media choice is not offered

  DECLARE_RESPONSE_TABLE(MxPrintDlg);

 private:
  void StoreUserName();
  void PrintMedia();
  void PrintArticle();
};

/// Command string: ArticleMedia=N, the handle of the article-media window to print from.
/// Returns the new dialog's handle, or 0 when the key is missing, its value is no number or 0,
/// or the handle is not that of an article-media window.
MX_ENTRY_POINT HWND printdlg(HWND parent, const char* commandString);
