/*
 * Asks for a user name and prints the article, the media item or both by sending each window its
 * print command. The name travels through the profile: CmOk stores it first, and StampPrintHeader
 * reads it back for each header file. Media goes before the article, and each header is stamped
 * before its print command is sent. The windows are looked up through Source at OK, not remembered
 * from construction.
 */
#include "print_dialog.h"

#include <string_view>

#include "article/article_window.h"
#include "article/main_article.h"
#include "article/standard_buttons.h"
#include "dialog_source.h"
#include "platform/base/case_fold.h"
#include "platform/frame/messages.h"
#include "platform/settings/hour_glass.h"
#include "platform/settings/profile.h"
#include "print_header.h"

namespace {

constexpr const char* kBackground = "00o06.bmp";

constexpr int kUserNameId = 100;
constexpr TRect kUserNameRect{160, 46, 350, 62};

constexpr TPoint kOkPos{273, 137};
constexpr TPoint kCancelPos{263, 195};

constexpr int kArticleChoice = 1345;
constexpr const char* kArticleBitmap = "00i16.bmp";
constexpr TPoint kArticlePos{61, 118};
constexpr int kMediaChoice = 1346;
constexpr const char* kMediaBitmap = "00i17.bmp";
constexpr TPoint kMediaPos{141, 118};

constexpr const char* kProfileSection = "Global Config";
constexpr const char* kUserNameKey = "UserName";
constexpr const char* kHeaderGreeting = "From the Desk of ";

constexpr WPARAM kEnterKey = 13;

// How a media window is told to print: a fact is an article window, which prints on CM_PRINT
// with its article's header; an atlas map has a print command of its own.
struct MediaPrint {
  std::string_view Type;
  UINT Command;
  bool StampsHeader;
};
constexpr MediaPrint kMediaPrints[] = {
    {"FACT", CM_PRINT, true},
    {"ATLS", CM_ATLAS_PRINT, false},
};
constexpr MediaPrint kOtherMediaPrint{"", CM_MEDIA_PRINT, false};

// Types without an entry get the general media command: "PIC" yields CM_MEDIA_PRINT and no header,
// "fact" matches "FACT" despite its case.
const MediaPrint& MediaPrintFor(std::string_view mediaType) {
  for (const MediaPrint& print : kMediaPrints) {
    if (base::EqualNoCase(mediaType, print.Type)) return print;
  }
  return kOtherMediaPrint;
}

// A null button counts as up, so a media choice that was not offered is never printed.
bool IsDown(const MxTwoStateButton* button) { return button && button->GetButtonState() == 1; }

// The print header file that the window's article names; empty without an article.
std::string HeaderFileOf(MxArticleWindow& window) {
  return window.ArticleChild ? window.ArticleChild->GetAttribute("Copyright") : std::string();
}

}  // namespace

// Commands 1 and 2 reach CmOk and CmCancel through the base's table.
// clang-format off
DEFINE_RESPONSE_TABLE1(MxPrintDlg, MxTransparentWindow)
  EV_WM_SETFOCUS,
END_RESPONSE_TABLE;
// clang-format on

MxPrintDlg::MxPrintDlg(TWindow* parent, MxArticleMedia* source, int x, int y)
    : TWindow(parent, nullptr, nullptr),
      MxTransparentWindow(parent, x, y, kBackground, 0),
      Source(source) {
  SetCaption("PrintWindow");
  // The field takes its size from the rectangle: 350 - 160 = 190 wide and 62 - 46 = 16 high.
  UserNameEdit = new TEdit(this, kUserNameId, "", kUserNameRect.left, kUserNameRect.top,
                           kUserNameRect.Width(), kUserNameRect.Height(), 0, false);
  // ES_NOHIDESEL keeps the selected name highlighted even while the field lacks the focus.
  UserNameEdit->Attr.Style =
      (UserNameEdit->Attr.Style & ~WS_BORDER) | ES_NOHIDESEL | WS_CLIPSIBLINGS;
  MakeOkAndCancelButtons(this, kOkPos, kCancelPos);
  const bool offerMedia = OffersMediaChoice(source, {"ART", "PIC", "ATLS", "FACT"});
  // Both buttons are NonExclusive, unlike the copy dialog's choices, so both can be down in one
  // print.
  PrintArticleButton = MakeTwoStateButton(kArticleBitmap, kArticlePos, this, kArticleChoice,
                                          TButtonGadget::Down, TButtonGadget::NonExclusive);
  if (offerMedia) {
    PrintMediaButton = MakeTwoStateButton(kMediaBitmap, kMediaPos, this, kMediaChoice,
                                          TButtonGadget::Up, TButtonGadget::NonExclusive);
  }
}

MxPrintDlg::~MxPrintDlg() = default;

void MxPrintDlg::SetupWindow() {
  MxTransparentWindow::SetupWindow();
  if (!UserNameEdit) return;
  UserNameEdit->SetText(ZProfile().Get(kProfileSection, kUserNameKey, ""));
  // The range 0 to -1 selects the whole text, so typing replaces the stored name.
  UserNameEdit->SendMessage(EM_SETSEL, 0, -1);
  UserNameEdit->SetFocus();
}

void MxPrintDlg::EvSetFocus(HWND) {
  DefaultProcessing();
  // Focus given to the dialog itself is handed on to the name field.
  if (UserNameEdit) UserNameEdit->SetFocus();
}

bool MxPrintDlg::PreProcessMsg(MSG& msg) {
  // Both messages of the key are redirected, since 13 is the virtual key in WM_KEYDOWN and also
  // the character in WM_CHAR. Only the target window changes; the base class does the rest.
  if ((msg.message == WM_KEYDOWN || msg.message == WM_CHAR) && msg.wParam == kEnterKey)
    msg.hwnd = GetHandle();
  return MxTransparentWindow::PreProcessMsg(msg);
}

void MxPrintDlg::CmOk() {
  const ZHourGlass wait;
  if (Source) {
    // Must come before the printing, because the headers take the name from the profile and not
    // from the edit field.
    StoreUserName();
    PrintMedia();
    PrintArticle();
  }
  MxTransparentWindow::CmOk();
}

void MxPrintDlg::StoreUserName() {
  if (!UserNameEdit) return;
  // One extra character leaves room for the terminating null, which the resize then cuts off:
  // "Anna" needs a buffer of 5 and ends with length 4.
  std::string name(static_cast<std::size_t>(UserNameEdit->GetTextLen()) + 1, '\0');
  name.resize(
      static_cast<std::size_t>(UserNameEdit->GetText(name.data(), static_cast<int>(name.size()))));
  ZProfile().Set(kProfileSection, kUserNameKey, name.c_str());
}

void MxPrintDlg::PrintMedia() {
  if (!IsDown(PrintMediaButton) || !Source) return;
  TWindow* window = MediaWindowOf(*Source);
  if (!window) return;
  const MediaPrint& print = MediaPrintFor(Source->MediaType);
  // A fact's header file comes from the fact's own article window, not from the main article.
  if (print.StampsHeader) {
    if (auto* article = dynamic_cast<MxArticleWindow*>(window))
      StampPrintHeader(HeaderFileOf(*article));
  }
  window->SendMessage(WM_COMMAND, print.Command, 0);
}

void MxPrintDlg::PrintArticle() {
  MxMainArticle* article = Source ? Source->MainArticle.Get() : nullptr;
  if (!IsDown(PrintArticleButton) || !article) return;
  StampPrintHeader(HeaderFileOf(*article));
  // Sent only after the stamping above, so that the header file already carries the name when the
  // article prints.
  article->SendMessage(WM_COMMAND, CM_PRINT, 0);
}

void MxPrintDlg::StampPrintHeader(const std::string& fileName) {
  if (fileName.empty()) return;
  const std::string name = ZProfile().Get(kProfileSection, kUserNameKey, "");
  ReplaceFirstHeaderLine(fileName, kHeaderGreeting + name);
}

HWND printdlg(HWND parent, const char* commandString) {
  return OpenDialogOver<MxPrintDlg>(parent, commandString);
}
