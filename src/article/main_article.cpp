/*
 * Adds to the article window a title and up to three buttons: pronunciation, related articles and
 * picture fact. What they offer comes from the owning article-media window, read afresh through
 * Owner at each use, and a null owner leaves them without effect. BuildButtons makes the set once
 * the owner's media and related lists are filled; UpdateFactButton has to run again when the
 * current media item changes. Two of the commands open nothing themselves but build a text from a
 * profile action and dispatch it.
 */
#include "main_article.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "article_media/article_media.h"
#include "platform/content/media_header_reader.h"
#include "platform/content/media_location.h"
#include "platform/frame/dispatch.h"
#include "platform/frame/sound.h"
#include "platform/gdi/muldiv.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/hour_glass.h"
#include "platform/settings/profile.h"
#include "platform/settings/reporter.h"
#include "platform/toolkit/window_dc.h"
#include "standard_buttons.h"

namespace {

constexpr const char* kSourceName = "mainart";
constexpr const char* kCaption = "ArticleWindow";

constexpr TRect kPlace{0, 20, 248, 20 + 292};
constexpr const char* kPageUpBitmap = "00i07.bmp";
constexpr TPoint kPageUpPos{0, 32};
constexpr const char* kPageDownBitmap = "00i08.bmp";
constexpr TPoint kPageDownPos{0, 260};
constexpr TRect kTextRect{0, 60, 248, 252};
constexpr TRect kTitleRect{0, 0, 240, 160};

constexpr int kPronounceCommand = 480;
constexpr int kRelatedCommand = 460;
constexpr int kPictureFactCommand = 470;

struct ButtonPlace {
  const char* Bitmap;
  TPoint At;
  int Command;
};
constexpr ButtonPlace kPronounceButton{"04i05.bmp", {192, 23}, kPronounceCommand};
constexpr ButtonPlace kRelatedButton{"04i08.bmp", {68, 252}, kRelatedCommand};
constexpr TPoint kFactButtonPos{160, 252};

// The picture-fact button's bitmap by the media type code of the item shown; the kinds not
// listed have no picture fact.
struct FactBitmap {
  std::string_view MediaType;
  const char* Bitmap;
};
constexpr FactBitmap kFactBitmaps[] = {
    {"PIC", "04i09.bmp"},    {"VID", "04imvfx.bmp"},  {"ANIM", "04imvfx.bmp"},
    {"SLDS", "04imvfx.bmp"}, {"AUD", "04isndfx.bmp"}, {"MIDI", "04isndfx.bmp"},
};

// Matches the whole code exactly, case included; null means that this kind of media gets no
// button.
const char* FactBitmapFor(std::string_view mediaType) {
  for (const FactBitmap& f : kFactBitmaps) {
    if (f.MediaType == mediaType) return f.Bitmap;
  }
  return nullptr;
}

// The picture-fact window's place, handed on in the dispatched text.
constexpr int kPictureFactX = 6;
constexpr int kPictureFactY = 284;

// The title font: 16 points for the device when the profile asks to adjust it, else 18 pixels.
constexpr int kTitlePoints = 16;
constexpr int kTitlePixels = 18;
constexpr const char* kTitleFace = "MS Sans Serif";

// A button of this window: its native window is made at once when this window has one, and
// with this window's children otherwise.
MxAnimButton* MakeButton(TWindow* parent, const ButtonPlace& place) {
  MxAnimButton* button = MakeAnimButton(place.Bitmap, place.At, parent, place.Command);
  button->Create();
  return button;
}

// A sound bite whose header cannot say what to play, reported from the line given.
void ReportPronunciation(const std::string& text, int line) {
  // The caller passes its own line number, so the report points at the check that failed rather
  // than at this helper.
  reporter(text.c_str(), "MxMainArticle::Pronounce", ZRF_ERROR, kSourceName, line);
}

// The caller owns the result and must check it for null; both callers hold it in a unique_ptr.
ZMediaLocation* Locate(const std::string& command) {
  ZCmdLine line(command);
  return locateMedia(line);
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxMainArticle, MxArticleWindow)
  EV_COMMAND(kPronounceCommand, Pronounce),
  EV_COMMAND(kRelatedCommand, ShowRelatedArticles),
  EV_COMMAND(kPictureFactCommand, ShowPictureFact),
END_RESPONSE_TABLE;
// clang-format on

MxMainArticle::MxMainArticle(TWindow* parent, MxArticleMedia* owner)
    : MxArticleWindow(parent, kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height(),
                      kPageUpBitmap, kPageDownBitmap, 1),
      Owner(owner) {
  // Clipping keeps this window's painting from covering its child buttons and overlapping
  // siblings.
  Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  SetCaption(kCaption);
  // The base class takes these fields at its first CommonInit, so they must be set before then;
  // the constructor is early enough.
  PageUpPos = kPageUpPos;
  PageUpBitmap = kPageUpBitmap;
  PageDownPos = kPageDownPos;
  PageDownBitmap = kPageDownBitmap;
  TextRect = kTextRect;
}

MxMainArticle::~MxMainArticle() = default;

void MxMainArticle::BuildButtons(MxBookmarkArray* related) {
  // The array is borrowed, not copied, and its address is used when the related-articles button is
  // pressed, so it must still exist then.
  RelatedBookmarks = related;
  const MxArticleMedia* owner = Owner;
  if (!owner) return;
  for (int i = 0; owner->MediaItems && i < owner->MediaItemCount; ++i) {
    // The first BITE item is the one that gets pronounced; its index is kept for Pronounce, and
    // later bites are ignored.
    if (std::strcmp(owner->MediaItems[i].TypeCode, "BITE") == 0) {
      PronounceIndex = i;
      MakeButton(this, kPronounceButton);
      break;
    }
  }
  if (owner->RelatedList && owner->RelatedList->GetItemsInContainer() > 0) {
    MakeButton(this, kRelatedButton);
  }
  UpdateFactButton();
}

void MxMainArticle::RemoveFactButton() {
  // Deleting null does nothing, so this also works when no button has been made.
  delete FactButton.Get();
  FactButton = nullptr;
}

// Rebuilds the button from the owner's current media type and command. An early return leaves the
// window with no fact button.
void MxMainArticle::UpdateFactButton() {
  // Whatever the current item is, a button made for an earlier one goes: the button never
  // offers an item that is not shown.
  RemoveFactButton();
  const MxArticleMedia* owner = Owner;
  if (!owner) return;
  const char* bitmap = FactBitmapFor(owner->MediaType);
  if (!bitmap || owner->CurrentCommand.empty()) return;
  const std::unique_ptr<ZMediaLocation> location(Locate(owner->CurrentCommand));
  if (!location) return;
  ZMediaHdrRdr reader(location->DataFile.c_str(), location->Offset);
  const std::unique_ptr<ZArticleTextChunk> chunk(reader.getCaptionAndCredit());
  // The fact is the item's caption and credit text, so an item with an empty one gets no button
  // even if its type is listed.
  if (chunk && chunk->Length > 0) {
    FactButton = MakeButton(this, {bitmap, kFactButtonPos, kPictureFactCommand});
  }
}

void MxMainArticle::Pronounce() {
  const ZHourGlass hourGlass;
  const MxArticleMedia* owner = Owner;
  // The saved index is checked against the owner's present list, as that list is read again at
  // each press.
  if (!owner || !owner->MediaItems || PronounceIndex < 0 ||
      PronounceIndex >= owner->MediaItemCount) {
    return;
  }
  const std::unique_ptr<ZMediaLocation> location(
      Locate(owner->MediaItems[PronounceIndex].Reference));
  if (!location) return;
  const std::string file = "File: " + location->DataFile + "\n";
  const std::string offset = std::to_string(location->Offset);

  ZMediaHdrRdr reader(location->DataFile.c_str(), location->Offset);
  // The name may be asked for only after the header has been accepted; a status other than 1 is
  // reported and ends the command.
  if (reader.Status != 1) {
    ReportPronunciation("Media header invalid in\n" + file + "at Offset: " + offset, __LINE__);
    return;
  }
  std::string name;
  if (reader.getExternalName(name) != 1) {
    ReportPronunciation(
        "No external name specified in media header.\n" + file + "Offset: " + offset, __LINE__);
    return;
  }

  // No separator is added, so Directory has to end with its own.
  const std::string sound = location->Directory + name + ".WAV";
  // The title shows on this window only: without a native window the sound plays alone.
  std::optional<TClientDC> dc;
  if (HWindow) dc.emplace(HWindow);
  // The title turns red before the sound call and black again when the call returns.
  if (dc) DrawTitle(*dc, true);
  qelPlaySound(sound.c_str(), 0);
  if (dc) DrawTitle(*dc, false);
}

void MxMainArticle::ShowRelatedArticles() {
  // The profile decides what opens the list; without an action the button does nothing.
  const std::string action = ZProfile().Get("Rlartdlg", "Action", "");
  if (action.empty()) return;
  static_assert(sizeof(unsigned long) >= sizeof(RelatedBookmarks), "%lx holds an address");
  // Two hex digits for each byte and the closing null: 17 characters where long has 8 bytes.
  char address[2 * sizeof(unsigned long) + 1];
  // The array travels as its address in hex text, so the receiver must run in this process and use
  // it while the array exists.
  std::snprintf(address, sizeof address, "%lx",
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(RelatedBookmarks)));
  ::Dispatch((action + " RelArtBMs=" + address).c_str());
}

void MxMainArticle::ShowPictureFact() {
  const ZHourGlass hourGlass;
  const MxArticleMedia* owner = Owner;
  // The viewer's handle has to lead to a live window object; with no viewer open there is no
  // picture to show a fact for.
  if (!owner || !GetWindowPtr(owner->ViewerWindow, owner->GetApplication())) return;
  const std::string command = owner->CurrentCommand;
  if (command.empty()) return;
  const std::string action = ZProfile().Get("PictureFact", "Action", "");
  if (action.empty()) return;
  // With action "A" and command "tag=X" the text is "A cmd=<tag=X> rect=<6 284> ". The angle
  // brackets keep a value with spaces together.
  const std::string text = action + " cmd=<" + command + "> rect=<" +
                           std::to_string(kPictureFactX) + " " + std::to_string(kPictureFactY) +
                           "> ";
  ::Dispatch(text.c_str());
}

void MxMainArticle::DrawTitle(TDC& dc, bool highlight) {
  // Read once, at the first title drawn; a later change of the profile has no effect until the
  // program restarts.
  static const bool adjustFontHeight =
      ZProfile().GetBool("Global Config", "AdjustFontHeight", 0) != 0;
  const char* title = ArticleChild ? ArticleChild->GetTitle() : nullptr;
  // A negative height asks for character height without internal leading. At 96 dots an inch, 16
  // points become -16 * 96 / 72, rounded to -21.
  const int height =
      adjustFontHeight ? MulDiv(-kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72) : -kTitlePixels;
  const TFont font(kTitleFace, height, 0, 0, 0, FW_BOLD, FF_SWISS, 0, 0, 0, DEFAULT_CHARSET);
  dc.SelectObject(font);
  dc.SetTextColor(highlight ? TColor::LtRed : TColor::Black);
  if (title && *title) dc.DrawText(title, -1, kTitleRect, DT_CENTER | DT_WORDBREAK);
  // The font is local to this call, so the context must let go of it before it is destroyed.
  dc.RestoreFont();
}

void MxMainArticle::Paint(TDC& dc, bool erase, TRect& rect) {
  // The base class paints first, so that its background cannot wipe out the title.
  MxArticleWindow::Paint(dc, erase, rect);
  DrawTitle(dc, false);
}
