/*
 * Opens a bitmap-shaped dialog over a host window and checks its place, its pixels on the screen,
 * and how it closes. SetUp writes the bitmaps, creates the host and opens the dialog; the tests
 * then send clicks, keys or commands, pump the messages and read the trace. A closed dialog
 * deletes itself, so after closing the tests rely on the saved window handle and the DialogDeleted
 * flag, not on the pointer. Further dialogs are opened within a test through OpenDialog, or as
 * small local classes.
 */
#include "frame/transparent_window.h"

#include <filesystem>
#include <string>
#include <vector>

#include "frame/anim_button_gadget.h"
#include "frame/bitmap_manager.h"
#include "frame/control_bar.h"
#include "frame_fixture.h"

namespace {

constexpr TColor kFace{RGB(200, 180, 120)};
constexpr int kDialogW = 120;
constexpr int kDialogH = 80;
constexpr TRect kKeyArea{0, 0, 20, 10};  // magenta in the dialog's bitmap: left unpainted

// A button of the frame library's parts: a bar with one gadget that sends `id` to `parent`.
void AddButton(TWindow* parent, const char* bitmap, int x, int y, int id) {
  // This runs in the dialog's constructor, so the bar's position is set before Create makes the
  // windows.
  auto* bar = new ZControlBar(parent);
  bar->Attr.X = x;
  bar->Attr.Y = y;
  bar->Insert(
      *new ZAnimButtonGadget(bitmap, id, TButtonGadget::Command, TButtonGadget::Up, nullptr));
}

// A dialog as the module makes them: TWindow constructed by the most derived class, an OK and
// a Cancel button, and overrides that note the call and then close through the base.
class TestDialog : public MxTransparentWindow {
 public:
  // `deleted` must outlive the dialog, because the destructor writes to it; the fixture's own
  // member serves for that.
  TestDialog(TWindow* parent, bool& deleted)
      : TWindow(parent, nullptr, nullptr),
        MxTransparentWindow(parent, 0, 0, "dialog.bmp", 0),
        Deleted(deleted) {
    AddButton(this, "ok.bmp", 10, 50, 1);
    AddButton(this, "cancel.bmp", 70, 50, 2);
  }
  ~TestDialog() override { Deleted = true; }

  void CmOk() override {
    // Noted before the base closes the dialog, so the trace shows that the command reached the
    // override.
    trace::Line("dialog ok");
    MxTransparentWindow::CmOk();
  }
  void CmCancel() override {
    trace::Line("dialog cancel");
    MxTransparentWindow::CmCancel();
  }

 private:
  bool& Deleted;
};

class TransparentWindowTest : public FrameHostTest {
 protected:
  void SetUp() override {
    FrameHostTest::SetUp();
    WriteBitmap("dialog.bmp", kDialogW, kDialogH, [](int x, int y) {
      return kKeyArea.Contains({x, y}) ? kTransparentKey : kFace;
    });
    WriteBitmap("ok.bmp", 40, 20, frame_test::Solid(TColor::LtGreen));
    WriteBitmap("cancel.bmp", 40, 20, frame_test::Solid(TColor::LtRed));
    ASSERT_TRUE(Host->Create());
    OpenDialog();
  }
  void OpenDialog() {
    // Cleared before each opening, or the flag left by an earlier dialog would pass for this one's
    // deletion.
    DialogDeleted = false;
    Dialog = new TestDialog(Host.get(), DialogDeleted);
    // The arguments are left, top, right and bottom: the area below the top 36 rows, 640 by 360
    // pixels.
    Dialog->CenterWindow(0, 36, 640, 396);
    ASSERT_TRUE(Dialog->Create());
    Handle = Dialog->GetHandle();
    Pump();
  }

  // The dialog's client point (x, y) on the screen (the host is at the screen's origin).
  TPoint OnScreen(int x, int y) const { return {Origin.x + x, Origin.y + y}; }

  // Where centring must put the dialog: x = (640 - 120) / 2 = 260 and y = 36 + (360 - 80) / 2 =
  // 176.
  static constexpr TPoint Origin{(640 - kDialogW) / 2, 36 + (360 - kDialogH) / 2};
  TestDialog* Dialog = nullptr;
  HWND Handle = 0;
  bool DialogDeleted = false;
};

TEST_F(TransparentWindowTest, IsSizedByItsBitmapAndCentredInTheGivenRectangle) {
  RECT rect;
  ASSERT_TRUE(::GetWindowRect(Handle, &rect));
  EXPECT_EQ(TRect(rect), TRect(Origin, TSize(kDialogW, kDialogH)));
}

TEST_F(TransparentWindowTest, ShowsWhatIsBeneathWhereItsBitmapHoldsTheKeyColour) {
  // The key area's right and bottom edges are exclusive: (19, 9) is its last pixel, while column
  // 20 and row 10 already belong to the face.
  const struct {
    const char* What;
    TPoint Point;
    TColor Expected;
  } cases[] = {
      {"key area", {5, 5}, HostWindow::kBackground},
      {"last key pixel", {19, 9}, HostWindow::kBackground},
      {"beside the key area", {20, 5}, kFace},
      {"below the key area", {5, 10}, kFace},
      {"middle", {60, 30}, kFace},
      {"OK button", {30, 60}, TColor::LtGreen},
  };
  for (const auto& c : cases) {
    const TPoint p = OnScreen(c.Point.x, c.Point.y);
    EXPECT_EQ(PixelAt(p.x, p.y), Rgb(c.Expected)) << c.What << " at " << p.x << "," << p.y;
  }
  // After the dialog repaints, the host's pixels are still there (never erased, never painted).
  Dialog->Invalidate(true);
  Pump();
  const TPoint key = OnScreen(5, 5);
  EXPECT_EQ(PixelAt(key.x, key.y), Rgb(HostWindow::kBackground));
}

TEST_F(TransparentWindowTest, ButtonsAndKeysReachTheOverridesThatCloseIt) {
  struct Case {
    const char* What;
    std::function<void()> Act;
    const char* Expected;
  };
  const Case cases[] = {
      {"OK button",
       [this] {
         // The middle of the OK button, which covers 40 by 20 pixels from (10, 50); Cancel's
         // middle is 60 pixels further right.
         const TPoint p = OnScreen(30, 60);
         Click(p.x, p.y);
       },
       "dialog ok"},
      {"Cancel button",
       [this] {
         const TPoint p = OnScreen(90, 60);
         Click(p.x, p.y);
       },
       "dialog cancel"},
      {"Enter key", [] { Key(VK_RETURN, 13); }, "dialog ok"},
      {"Escape key", [] { Key(VK_ESCAPE, 27); }, "dialog cancel"},
      {"command 1",
       [this] {
         ::SendMessage(Handle, WM_COMMAND, 1, 0);
         Pump();
       },
       "dialog ok"},
      {"Escape after a click on the background",
       [this] {
         ::SetFocus(Host->GetHandle());
         // The host has just taken the focus. This point lies above both buttons, and the click
         // must bring the focus back to the dialog for Escape to reach it.
         const TPoint p = OnScreen(60, 30);
         Click(p.x, p.y);
         Key(VK_ESCAPE, 27);
       },
       "dialog cancel"},
  };
  for (const Case& c : cases) {
    // The first case uses the dialog from SetUp; later ones find the handle zeroed by the case
    // before and open a new one.
    if (!Handle) OpenDialog();
    Trace.clear();
    c.Act();
    // Comparing the whole list also catches a command delivered twice.
    EXPECT_EQ(Lines({"dialog"}), std::vector<std::string>{c.Expected}) << c.What;
    EXPECT_FALSE(::IsWindow(Handle)) << c.What;
    EXPECT_EQ(Lines({"destroyed " + std::to_string(Handle)}).size(), 1u) << c.What;
    EXPECT_TRUE(DialogDeleted) << c.What;
    EXPECT_TRUE(Host->GetChildren().empty()) << c.What;
    Handle = 0;
  }
}

TEST_F(TransparentWindowTest, TakesTheFocusAsADialogAndOtherKeysLeaveItOpen) {
  EXPECT_EQ(::GetFocus(), Handle);
  Key('A', 'a');
  Key(VK_SPACE, ' ');
  EXPECT_TRUE(::IsWindow(Handle));
  EXPECT_FALSE(DialogDeleted);
  EXPECT_TRUE(Lines({"dialog"}).empty());
}

TEST_F(TransparentWindowTest, ClosingTwiceInOneMessageDeletesItOnce) {
  // Asks to close twice while one command is handled. The second call still runs on the object, so
  // deletion must wait until the handler has returned.
  class DoubleClose : public MxTransparentWindow {
   public:
    explicit DoubleClose(TWindow* parent)
        : TWindow(parent, nullptr, nullptr), MxTransparentWindow(parent, 0, 0, "dialog.bmp", 0) {}
    void CmOk() override {
      MxTransparentWindow::CmCancel();
      MxTransparentWindow::CmOk();
    }
  };
  auto* twice = new DoubleClose(Host.get());
  ASSERT_TRUE(twice->Create());
  const HWND handle = twice->GetHandle();
  ::SendMessage(handle, WM_COMMAND, 1, 0);
  Pump();
  EXPECT_FALSE(::IsWindow(handle));
  EXPECT_EQ(Lines({"destroyed " + std::to_string(handle)}).size(), 1u);
}

TEST_F(TransparentWindowTest, WithoutItsBitmapKeepsTheGivenSizeAndPaintsAPlainFace) {
  class NoBitmap : public MxTransparentWindow {
   public:
    // Nothing writes none.bmp, so no bitmap can replace the size set below. Position (300, 20) and
    // size 50 by 30 give the rectangle to (350, 50).
    explicit NoBitmap(TWindow* parent)
        : TWindow(parent, nullptr, nullptr), MxTransparentWindow(parent, 300, 20, "none.bmp", 0) {
      Attr.W = 50;
      Attr.H = 30;
    }
  };
  auto* plain = new NoBitmap(Host.get());
  ASSERT_TRUE(plain->Create());
  Pump();
  EXPECT_EQ(plain->GetWindowRect(), TRect(300, 20, 350, 50));
  EXPECT_EQ(PixelAt(320, 30), Rgb(TColor::LtGray));
}

}  // namespace

namespace {

// Each bitmap file is read and decoded once for every window drawn from it, until the file
// changes: the window opened again then shows the file as it now is.
TEST_F(TransparentWindowTest, BitmapsAreDecodedOnceUntilTheirFileChanges) {
  std::vector<std::string> decoded;
  // Installed after SetUp has opened and painted the dialog, so the first decoding is not counted.
  // The observer refers to the local list and must be replaced before the test ends.
  const auto old = ZBitmapManager::SetDecodeObserver([&decoded](const std::string& file) {
    decoded.push_back(std::filesystem::path(file).filename().string());
  });
  // The pump between closing and opening lets the old dialog be destroyed before the pointer and
  // handle are overwritten.
  const auto reopen = [this] {
    Dialog->CmCancel();
    Pump();
    OpenDialog();
  };
  reopen();
  reopen();
  EXPECT_EQ(decoded, std::vector<std::string>{}) << "read again after the first opening";
  const TPoint middle = OnScreen(60, 30);
  EXPECT_EQ(PixelAt(middle.x, middle.y), Rgb(kFace));

  // The same name, size and key area, with only the face colour changed.
  WriteBitmap("dialog.bmp", kDialogW, kDialogH, [](int x, int y) {
    return kKeyArea.Contains({x, y}) ? kTransparentKey : TColor::LtBlue;
  });
  reopen();
  reopen();
  // Two openings cost one decoding, and the unchanged button bitmaps are not read again.
  EXPECT_EQ(decoded, std::vector<std::string>{"dialog.bmp"});
  EXPECT_EQ(PixelAt(middle.x, middle.y), Rgb(TColor::LtBlue));
  const TPoint key = OnScreen(5, 5);
  EXPECT_EQ(PixelAt(key.x, key.y), Rgb(HostWindow::kBackground)) << "the new file's mask";
  ZBitmapManager::SetDecodeObserver(old);
}

}  // namespace
