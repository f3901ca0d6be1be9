/*
 * Builds a dialog from the sample content's real bitmaps, centres it in a given area of the host
 * and compares the screen with the bitmaps it was made from. The bitmaps are loaded separately
 * first, so the expected size, position and colour come from them and not from fixed numbers. The
 * picture is then written as a PNG and read back to check that a saved shot shows the same pixel.
 */
#include <memory>

#include "controls/anim_button.h"
#include "controls/multiple_select_bar.h"
#include "frame/bitmap_manager.h"
#include "frame/selection_gadget.h"
#include "frame/transparent_window.h"
#include "platform/frame/frame_fixture.h"
#include "toolkit/gadget_window_font.h"

namespace {

// A dialog of the sample content laid out as the copy dialog is: its background, an OK and a
// Cancel button, and a bar of two exclusive choices, centred over the host's window.
class CopyLikeDialog : public MxTransparentWindow {
 public:
  // TWindow is a virtual base, so this most derived class must construct it itself; the TWindow
  // arguments given by MxTransparentWindow are ignored.
  explicit CopyLikeDialog(TWindow* parent)
      : TWindow(parent, nullptr, nullptr), MxTransparentWindow(parent, 0, 0, "00o05.bmp", 0) {
    SetCaption("CopyWindow");
    new MxAnimButton("00i09.bmp", 274, 125, this, 1, nullptr, 3, 1,
                     new TGadgetWindowFont(10, false, false), nullptr);
    new MxAnimButton("00i10.bmp", 262, 183, this, 2, nullptr, 3, 1,
                     new TGadgetWindowFont(10, false, false), nullptr);
    auto* bar = new MxMultipleSelectBar(this);
    bar->Attr.X = 61;
    bar->Attr.Y = 106;
    // The first choice starts down and the second up, as exclusive gadgets need one chosen from
    // the start.
    bar->Insert(*new ZSelectionGadget("00i16.bmp", 3345, TButtonGadget::Exclusive,
                                      TButtonGadget::Down, nullptr),
                After, nullptr);
    bar->Insert(*new ZSelectionGadget("00i17.bmp", 3346, TButtonGadget::Exclusive,
                                      TButtonGadget::Up, nullptr),
                After, nullptr);
  }
};

using DialogShotTest = FrameTest;

TEST_F(DialogShotTest, ATransparentDialogOfTheSampleContentShowsItsBitmapsInPlace) {
  SetContentFolder(MX_CONTENT_DIR);
  const std::unique_ptr<TDib> background(ZBitmapManager::load_bitmap("00o05.bmp", ""));
  const std::unique_ptr<TDib> ok(ZBitmapManager::load_bitmap("00i09.bmp", ""));
  ASSERT_NE(background, nullptr);
  ASSERT_NE(ok, nullptr);

  HostWindow host({0, 0, 800, 600});
  auto* dialog = new CopyLikeDialog(&host);
  // The four numbers are edges, not a size: the area is 640 wide and 396 - 36 = 360 high, which is
  // where the expected left and top below come from.
  dialog->CenterWindow(0, 36, 640, 396);
  ASSERT_TRUE(host.Create());
  Pump();

  const TRect rect = dialog->GetWindowRect();
  EXPECT_EQ(rect.Size(), TSize(background->Width(), background->Height()));
  EXPECT_EQ(rect.left, (640 - background->Width()) / 2);
  EXPECT_EQ(rect.top, 36 + (360 - background->Height()) / 2);
  // 274 and 125 are the OK button's position within the dialog; half the bitmap's size added gives
  // its middle on the screen, to be matched with the middle of the bitmap itself.
  const TPoint okAt = rect.TopLeft().Offset(274 + ok->Width() / 2, 125 + ok->Height() / 2);
  EXPECT_EQ(PixelAt(okAt.x, okAt.y), Rgb(ok->GetPixelColor(ok->Width() / 2, ok->Height() / 2)))
      << "the OK button's middle at " << okAt.x << "," << okAt.y;

  const std::string shot = (Content / "copy-dialog.png").string();
  ASSERT_TRUE(WritePng(win::Screen(), TRect(0, 0, 680, 440), shot));
  // Reading the file back tests the writer and reader together; 680 x 440 takes in the whole area
  // the dialog was centred in.
  Surface read;
  ASSERT_TRUE(ReadPng(shot, read));
  EXPECT_EQ(read.Get(okAt.x, okAt.y), PixelAt(okAt.x, okAt.y));
  SaveShot("transparent-dialog", TRect(0, 0, 680, 440));
}

}  // namespace
