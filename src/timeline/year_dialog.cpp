/*
 * Asks for a year and an era and sends the signed result to a timeline window. The edit field lets
 * through digits and Backspace, and turns Enter and Escape into the OK and Cancel commands for its
 * parent. The sign comes from the pair of era buttons, whose state is read when CmOk runs. CmOk
 * then reads the text, sends the year as the bits of a float, which MxTimeline::WmuGoToYear
 * unpacks, and closes through the base class.
 */
#include "year_dialog.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

#include "article/standard_buttons.h"
#include "platform/frame/app_fonts.h"
#include "platform/frame/messages.h"
#include "platform/settings/hour_glass.h"

namespace {

constexpr const char* kBackground = "04o03.BMP";

constexpr int kYearEditId = 123;
constexpr TRect kYearEditRect{75, 102, 325, 122};

constexpr int kOkCommand = 1;
constexpr int kCancelCommand = 2;
constexpr const char* kCancelBitmap = "00i10.bmp";
constexpr TPoint kCancelPos{255, 175};

constexpr int kPositiveEraCommand = 1234;
constexpr const char* kPositiveEraBitmap = "04i17.bmp";
constexpr TPoint kPositiveEraPos{82, 141};
constexpr int kNegativeEraCommand = 1235;
constexpr const char* kNegativeEraBitmap = "04i18.bmp";
constexpr TPoint kNegativeEraPos{73, 190};

// These are compared with the character codes that WM_CHAR delivers.
constexpr uint kEnterKey = 13;
constexpr uint kEscapeKey = 27;
constexpr uint kBackspaceKey = 8;

// The text read as "%f" reads a number; false when it holds none. A number too large for a
// float reads as infinity.
bool ReadYear(const std::string& text, float& year) {
  // strtof leaves end at the start of the text when it finds no number, which tells "no number"
  // apart from a typed 0.
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  year = value;
  return true;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxYearDialog::MxNumericEdit, TEdit)
  EV_WM_CHAR,
END_RESPONSE_TABLE;

// Commands 1 and 2 reach CmOk and CmCancel through the base's table.
DEFINE_RESPONSE_TABLE1(MxYearDialog, MxTransparentWindow)
  EV_WM_SETFOCUS,
END_RESPONSE_TABLE;
// clang-format on

MxYearDialog::MxNumericEdit::MxNumericEdit(TWindow* parent, int id, const char* text, int x, int y,
                                           int w, int h, uint textLimit, bool multiline)
    : TEdit(parent, id, text, x, y, w, h, textLimit, multiline) {}

// Other typed characters, the minus sign and the decimal point among them, are dropped without
// reaching TEdit. Enter and Escape are not passed on either; the parent gets a command instead.
void MxYearDialog::MxNumericEdit::EvChar(uint key, uint repeatCount, uint flags) {
  if (key == kEnterKey) {
    ::SendMessage(GetParentH(), WM_COMMAND, kOkCommand, 0);
  } else if (key == kEscapeKey) {
    ::SendMessage(GetParentH(), WM_COMMAND, kCancelCommand, 0);
  } else if ((key >= '0' && key <= '9') || key == kBackspaceKey) {
    TEdit::EvChar(key, repeatCount, flags);
  }
}

MxYearDialog::MxYearDialog(TWindow* parent, MxTimeline* timeline)
    : TWindow(parent, nullptr, nullptr),
      MxTransparentWindow(parent, 0, 0, kBackground, 0),
      Timeline(timeline) {
  SetCaption("GoToYearWindow");

  YearEdit = new MxNumericEdit(this, kYearEditId, "", kYearEditRect.left, kYearEditRect.top,
                               kYearEditRect.Width(), kYearEditRect.Height(), 0, false);
  // The style is changed in the constructor, before the native control exists, because Attr
  // describes the window to be created.
  YearEdit->Attr.Style = (YearEdit->Attr.Style & ~WS_BORDER) | WS_CLIPSIBLINGS;

  MakeAnimButton(kCancelBitmap, kCancelPos, this, kCancelCommand);
  // The positive era starts selected, so a year typed without touching the buttons is sent as
  // positive.
  PositiveEraButton = MakeExclusiveButton(kPositiveEraBitmap, kPositiveEraPos, this,
                                          kPositiveEraCommand, TButtonGadget::Down);
  NegativeEraButton = MakeExclusiveButton(kNegativeEraBitmap, kNegativeEraPos, this,
                                          kNegativeEraCommand, TButtonGadget::Up);
  ButtonHolder = new MxSelectionButtonHolder(this);
  ButtonHolder->InsertButton(PositiveEraButton);
  ButtonHolder->InsertButton(NegativeEraButton);
}

MxYearDialog::~MxYearDialog() = default;

void MxYearDialog::SetupWindow() {
  MxTransparentWindow::SetupWindow();
  if (!YearEdit) return;
  if (const TFont* font = GetAppFont(APP_FONT_YEAR_EDIT))
    YearEdit->SendMessage(WM_SETFONT, font->GetHandle(), 0);
  // Focus goes to the field so that typing works at once; EvSetFocus does the same whenever the
  // dialog itself receives focus.
  YearEdit->SetFocus();
}

void MxYearDialog::EvSetFocus(HWND) {
  if (YearEdit) YearEdit->SetFocus();
}

// Empty text closes the dialog without moving the timeline, while text that holds no number
// returns early and leaves it open.
void MxYearDialog::CmOk() {
  const ZHourGlass wait;
  if (YearEdit && Timeline) {
    // The length excludes the ending zero, so the buffer gets one more character. For "1066" it
    // holds 5, GetText reports 4 copied, and the resize drops the zero, which would otherwise make
    // empty text look non-empty.
    std::string text(static_cast<std::size_t>(YearEdit->GetTextLen()) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(YearEdit->GetText(text.data(), static_cast<int>(text.size()))));
    YearText = text;
    Negative = NegativeEraButton && NegativeEraButton->GetButtonState() == 1 ? 1 : 0;
    if (!YearText.empty()) {
      float year = 0;
      if (!ReadYear(YearText, year)) return;
      // The typed digits carry no sign, so 44 with the negative era selected becomes -44.
      if (Negative) year = -year;
      // A timeline whose native window is gone already is about to be deleted.
      if (Timeline->IsWindow()) {
        // Casting the float straight to LPARAM would drop its fraction; its bits are passed
        // instead, widened from an unsigned value so that the upper half stays zero for negative
        // years.
        Timeline->SendMessage(WMU_GOTOYEAR, 0,
                              static_cast<LPARAM>(std::bit_cast<std::uint32_t>(year)));
      }
    }
  }
  MxTransparentWindow::CmOk();
}

void MxYearDialog::CmCancel() { MxTransparentWindow::CmCancel(); }
