/*
 * Lets the user choose between copying the article and copying the media item, and passes the
 * choice on as a command message. The constructor decides once whether the media choice exists.
 * CmOk reads the bar, then looks up the target windows through Source, so it works with what is
 * shown at that moment. The copying itself is done by the windows that receive the commands.
 */
#include "copy_dialog.h"

#include <string_view>

#include "article/main_article.h"
#include "article/standard_buttons.h"
#include "dialog_source.h"
#include "platform/base/case_fold.h"
#include "platform/frame/messages.h"
#include "platform/frame/selection_gadget.h"

namespace {

constexpr const char* kBackground = "00o05.bmp";

constexpr TPoint kOkPos{274, 125};
constexpr TPoint kCancelPos{262, 183};

constexpr TPoint kChoiceBarPos{61, 106};
constexpr int kArticleChoice = 3345;
constexpr const char* kArticleBitmap = "00i16.bmp";
constexpr int kMediaChoice = 3346;
constexpr const char* kMediaBitmap = "00i17.bmp";

// A fact is shown in an article window, which copies on CM_COPY; every other media window on
// CM_MEDIA_COPY.
UINT MediaCopyCommand(std::string_view mediaType) {
  return base::EqualNoCase(mediaType, "FACT") ? CM_COPY : CM_MEDIA_COPY;
}

}  // namespace

// Commands 1 and 2 reach CmOk and CmCancel through the base's table.
// clang-format off
DEFINE_RESPONSE_TABLE1(MxCopyDlg, MxTransparentWindow)
END_RESPONSE_TABLE;
// clang-format on

MxCopyDlg::MxCopyDlg(TWindow* parent, MxArticleMedia* source, int x, int y)
    : TWindow(parent, nullptr, nullptr),
      MxTransparentWindow(parent, x, y, kBackground, 0),
      Source(source) {
  SetCaption("CopyWindow");
  MakeOkAndCancelButtons(this, kOkPos, kCancelPos);
  // A type outside this list, "VID" for example, leaves the bar with the article choice alone.
  const bool offerMedia = OffersMediaChoice(source, {"ART", "PIC", "FACT"});

  ChoiceBar = new MxMultipleSelectBar(this);
  ChoiceBar->Attr.X = kChoiceBarPos.x;
  ChoiceBar->Attr.Y = kChoiceBarPos.y;
  // The article starts pressed and the media choice below starts up. Both are Exclusive, so
  // pressing one releases the other.
  ChoiceBar->Insert(*new ZSelectionGadget(kArticleBitmap, kArticleChoice, TButtonGadget::Exclusive,
                                          TButtonGadget::Down, nullptr),
                    After, nullptr);
  if (offerMedia) {
    ChoiceBar->Insert(*new ZSelectionGadget(kMediaBitmap, kMediaChoice, TButtonGadget::Exclusive,
                                            TButtonGadget::Up, nullptr),
                      After, nullptr);
  }
}

MxCopyDlg::~MxCopyDlg() = default;

void MxCopyDlg::CmOk() {
  // A gadget that was never inserted counts as not chosen, which covers a dialog without the media
  // choice.
  const auto chosen = [this](int id) {
    const auto* gadget =
        ChoiceBar ? dynamic_cast<TButtonGadget*>(ChoiceBar->GadgetWithId(id)) : nullptr;
    return gadget && gadget->GetButtonState() == TButtonGadget::Down;
  };
  // The choices as they stand at OK.
  const bool media = chosen(kMediaChoice);
  const bool article = chosen(kArticleChoice);
  if (media && Source) {
    if (TWindow* window = MediaWindowOf(*Source))
      window->SendMessage(WM_COMMAND, MediaCopyCommand(Source->MediaType), 0);
  }
  // Source and its main article are tested anew, since SendMessage returns only after the media
  // window has handled its command, and either may have gone meanwhile.
  if (article && Source && Source->MainArticle)
    Source->MainArticle->SendMessage(WM_COMMAND, CM_COPY, 0);
  MxTransparentWindow::CmOk();
}

HWND copydlg(HWND parent, const char* commandString) {
  return OpenDialogOver<MxCopyDlg>(parent, commandString);
}
