/*
 * Shows the caption and credit of one media item in a small framed window. The constructor takes
 * the item and picks the window caption from its media type; SetupWindow then reads the item's
 * header and adds the close button and, when there is text, a child window that displays it.
 * Escape, Return and the close button lead to CmCancel, and focus given to the frame moves on to
 * the text window.
 */
#include "picture_fact.h"

#include <string_view>

#include "platform/content/media_header_reader.h"
#include "standard_buttons.h"

namespace {

constexpr const char* kFrameBitmap = "04o04.bmp";
constexpr const char* kCloseBitmap = "00i11.bmp";
constexpr TPoint kClosePos{216, 81};
constexpr int kCloseCommand = 2;  // the frame library's window routes it to CmCancel

// The caption window and its own geometry, in the picture-fact window's client coordinates
// and then in the caption window's.
constexpr TRect kCaptionWindow{5, 2, 255, 103};
constexpr const char* kCaptionPageUpBitmap = "04o04u.bmp";
constexpr TPoint kCaptionPageUpPos{0, 0};
constexpr const char* kCaptionPageDownBitmap = "04o04d.bmp";
constexpr TPoint kCaptionPageDownPos{1, 85};
// In the frame's coordinates the text ends at y = 2 + 79 = 81, exactly where the close button
// begins, so a change to one affects the other.
constexpr TRect kCaptionTextRect{10, 25, 250, 79};

struct CaptionByType {
  std::string_view MediaType;
  const char* Caption;
};
constexpr CaptionByType kCaptions[] = {
    {"PIC", "PictureFactWindow"}, {"VID", "MovieFactWindow"}, {"ANIM", "MovieFactWindow"},
    {"SLDS", "MovieFactWindow"},  {"AUD", "SoundFactWindow"}, {"MIDI", "SoundFactWindow"},
};

// The comparison is exact, case included. A null location or a type outside the table gives null,
// and the constructor then sets no caption.
const char* CaptionFor(const ZMediaLocation* location) {
  if (!location) return nullptr;
  for (const CaptionByType& c : kCaptions) {
    if (location->MediaType == c.MediaType) return c.Caption;
  }
  return nullptr;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxPictureFact, MxTransparentWindow)
  EV_WM_SETFOCUS,
END_RESPONSE_TABLE;
// clang-format on

MxPictureFact::MxPictureFact(TWindow* parent, int x, int y, ZMediaLocation* location,
                             int lastBaseArgument)
    : TWindow(parent, nullptr, nullptr),
      MxTransparentWindow(parent, x, y, kFrameBitmap, lastBaseArgument),
      Location(location) {
  if (const char* caption = CaptionFor(Location.get())) SetCaption(caption);
}

MxPictureFact::~MxPictureFact() = default;

void MxPictureFact::SetupWindow() {
  MxAnimButton* close = MakeAnimButton(kCloseBitmap, kClosePos, this, kCloseCommand);
  if (Location) {
    ZMediaHdrRdr reader(Location->DataFile.c_str(), Location->Offset);
    // With any other status, or without a chunk, the window still opens, with just its frame and
    // close button.
    if (reader.Status == 1) {
      const std::unique_ptr<ZArticleTextChunk> chunk(reader.getCaptionAndCredit());
      if (chunk) {
        auto* caption = new MxArticleWindow(this, kCaptionWindow.left, kCaptionWindow.top,
                                            kCaptionWindow.Width(), kCaptionWindow.Height(),
                                            "00i07.bmp", "00i08.bmp", 1);
        ArticleWindow = caption;
        caption->Attr.ExStyle |= WS_EX_TRANSPARENT;
        // The page-button and text geometry is in place before Init receives the text.
        caption->PageUpPos = kCaptionPageUpPos;
        caption->PageUpBitmap = kCaptionPageUpBitmap;
        caption->PageDownPos = kCaptionPageDownPos;
        caption->PageDownBitmap = kCaptionPageDownBitmap;
        caption->TextRect = kCaptionTextRect;
        caption->Init(*chunk);
        chunk->Text.reset();
      }
    }
  }
  // Runs after the children are constructed, since their native windows are made from here on;
  // raising the button needs its handle.
  MxTransparentWindow::SetupWindow();
  // The caption window, made later, lies over the button's left part, where the button still
  // shows through; the button must also take the clicks there.
  close->BringWindowToTop();
}

void MxPictureFact::EvCharEnter() { CmCancel(); }

// Sees keys before they are dispatched, so it also catches those bound for the text window.
// Returning true stops any further handling.
bool MxPictureFact::PreProcessMsg(MSG& msg) {
  if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
    CmCancel();
    return true;
  }
  return TWindow::PreProcessMsg(msg);
}

void MxPictureFact::EvSetFocus(HWND lostFocus) {
  TWindow::EvSetFocus(lostFocus);
  if (ArticleWindow) ArticleWindow->SetFocus();
}
