/*
 * Drives the go-to-year dialog from outside: yeardlg opens it over the host for the timeline whose
 * window handle stands in the command text, and injected keys and clicks then work it. An accepted
 * year reaches the timeline as a float, kept in YearBits, and moves the article's text; the tests
 * check both ends. The dialog is a child of the host, not of the timeline, so either may go first.
 * The cursor is shared too, and has to be an arrow again whenever the dialog is done working.
 */
#include "timeline/year_dialog.h"

#include <functional>

#include "platform/frame/app_fonts.h"
#include "platform/frame/dispatch.h"
#include "timeline_fixture.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kYearEditId = 123;
constexpr int kCancelId = 2;
constexpr int kPositiveEraId = 1234;
constexpr int kNegativeEraId = 1235;

// Years are compared by their bits because -0.0f == 0.0f is true, which would hide a lost sign for
// year 0 of the negative era.
std::uint32_t Bits(float year) { return std::bit_cast<std::uint32_t>(year); }

class YearDialogTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    // Starts every test from a known arrow, so that a wait cursor left behind shows; SetCursor
    // returns the earlier one for TearDown.
    Before = SetCursor(LoadCursor(nullptr, IDC_ARROW));
  }
  void TearDown() override {
    SetCursor(Before);
    TimelineTest::TearDown();
  }

  // The dialog for the timeline, as the host opens it for the go-to-year button's text.
  HWND OpenDialog() {
    Dialog = yeardlg(*Host, ("TimelineHandle=" + Str(*Timeline)).c_str());
    Pump();
    return Dialog;
  }
  HWND Edit() const { return ChildById(Dialog, kYearEditId); }
  void Type(const std::string& text) {
    // The cast keeps a character above 127 from turning negative where char is signed.
    for (const char c : text) win::InjectChar(static_cast<unsigned char>(c));
    Pump();
  }
  static HCURSOR Arrow() { return LoadCursor(nullptr, IDC_ARROW); }
  static HCURSOR Wait() { return LoadCursor(nullptr, IDC_WAIT); }

  HWND Dialog = 0;

 private:
  HCURSOR Before = nullptr;
};

TEST_F(YearDialogTest, GoToYearButtonOpensTheDialogWithTheFocusInTheYearField) {
  // The host answers the dispatched text by calling the entry point it names.
  const DispatchHandler old = SetDispatchHandler([this](const char* text) {
    const std::string command(text);
    // Splits at the first blank: "yeardlg" names the entry point, and the rest, "TimelineHandle="
    // with the number, is its command.
    const std::size_t blank = command.find(' ');
    if (command.substr(0, blank) == "yeardlg") Dialog = yeardlg(*Host, text + blank + 1);
  });
  MakeTimeline("");
  Click(Centre(Button(kGoToYearId)));
  // Put back before the first ASSERT, which may leave the test early; the handler holds this
  // test's address and must not outlive it.
  SetDispatchHandler(old);

  ASSERT_NE(Dialog, 0u);
  EXPECT_EQ(GetClassNameOf(Dialog), "MxYearDialog");
  EXPECT_EQ(GetWindowTextOf(Dialog), "GoToYearWindow");
  EXPECT_EQ(GetParent(Dialog), HWND(*Host));
  // The dialog is 400 x 250 in an area 640 x 360 that starts at 36: left is (640 - 400) / 2 = 120,
  // top is 36 + (360 - 250) / 2 = 91.
  EXPECT_EQ(RectIn(Dialog, *Host), TRect(120, 91, 520, 341)) << "centred in (0, 36, 640, 396)";
  EXPECT_EQ(RectIn(Edit(), Dialog), TRect(75, 102, 325, 122));
  EXPECT_FALSE(GetWindowStyle(Edit()) & WS_BORDER);
  EXPECT_TRUE(GetWindowStyle(Edit()) & WS_CLIPSIBLINGS);
  EXPECT_EQ(GetFocus(), Edit());
  EXPECT_EQ(static_cast<HFONT>(SendMessage(Edit(), WM_GETFONT)),
            GetAppFont(APP_FONT_YEAR_EDIT)->GetHandle());
  EXPECT_EQ(GetCursor(), Arrow()) << "the wait cursor is gone";
  // A click on the dialog's background hands the focus back to the field.
  Click(ScreenRect(Dialog).left + 20, ScreenRect(Dialog).top + 230);
  EXPECT_EQ(GetFocus(), Edit());
}

TEST_F(YearDialogTest, EntryPointMakesNoDialogWithoutATimelineToServe) {
  MakeTimeline("");
  // Kept from a timeline that is then destroyed, to serve below as a handle that was once right.
  const HWND gone = *Timeline;
  delete Frame;
  MakeTimeline("");
  // Missing, empty, unreadable, zero and overflowing numbers, then live windows that are no
  // timeline, a dead one, a signed number and a wrong key.
  const std::string cases[] = {
      "",
      "TimelineHandle=",
      "TimelineHandle=abc",
      "TimelineHandle=0",
      "TimelineHandle=99999999999999999999",
      "TimelineHandle=" + Str(*Frame),
      "TimelineHandle=" + Str(Button(kWorldId)),
      "TimelineHandle=" + Str(gone),
      "TimelineHandle=-" + Str(*Timeline),
      "Timeline=" + Str(*Timeline),
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(yeardlg(*Host, c.c_str()), 0u);
    EXPECT_EQ(GetCursor(), Arrow()) << "the wait cursor is gone";
  }
  EXPECT_EQ(yeardlg(*Host, nullptr), 0u);
  EXPECT_EQ(FindByClass(*Host, "MxYearDialog"), 0u);
}

TEST_F(YearDialogTest, EnterSendsTheTypedYearOfTheChosenEraBitForBit) {
  const struct {
    const char* Typed;
    bool NegativeEra;
    float Expected;
    int Paragraph;
  } cases[] = {
      {"800", false, 800.0f, 2},   {"500", true, -500.0f, 1}, {"800", true, -800.0f, 1},
      {"1809", false, 1809.0f, 8}, {"0", true, -0.0f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    MakeTimeline("");
    OpenDialog();
    Type(c.Typed);
    // The era is chosen after typing, so the click must neither lose the text nor keep Enter from
    // working.
    if (c.NegativeEra) Click(Centre(ChildById(Dialog, kNegativeEraId)));
    Trace.clear();
    Key(VK_RETURN, 13);
    EXPECT_EQ(Timeline->YearBits, std::vector<std::uint32_t>{Bits(c.Expected)});
    // The cursor as it was when the year arrived: the wait cursor has to be up while the timeline
    // works.
    EXPECT_EQ(Timeline->CursorThen, Wait());
    EXPECT_EQ(ArticleLines(), Strings{GoToLine(c.Paragraph)});
    EXPECT_FALSE(IsWindow(Dialog)) << "OK closes the dialog";
    EXPECT_EQ(GetCursor(), Arrow());
    delete Frame;
  }
}

TEST_F(YearDialogTest, EraButtonsReleaseEachOther) {
  MakeTimeline("");
  OpenDialog();
  const HWND positive = ChildById(Dialog, kPositiveEraId);
  const HWND negative = ChildById(Dialog, kNegativeEraId);
  EXPECT_EQ(ButtonState(positive), 1);
  EXPECT_EQ(ButtonState(negative), 0);
  Click(Centre(negative));
  EXPECT_EQ(ButtonState(positive), 0);
  EXPECT_EQ(ButtonState(negative), 1);
  Click(Centre(positive));
  EXPECT_EQ(ButtonState(positive), 1);
  EXPECT_EQ(ButtonState(negative), 0);
}

TEST_F(YearDialogTest, YearFieldTakesOnlyDigitsAndBackspace) {
  MakeTimeline("");
  OpenDialog();
  Type("-1a2.3 +x,4e");
  // Sign, point and exponent letter are dropped along with the rest, so a negative year can come
  // only from the era button.
  EXPECT_EQ(GetWindowTextOf(Edit()), "1234");
  Key(VK_BACK, 8);
  EXPECT_EQ(GetWindowTextOf(Edit()), "123");
  Key(VK_RETURN, 13);
  EXPECT_EQ(Timeline->YearBits, std::vector<std::uint32_t>{Bits(123.0f)});
}

TEST_F(YearDialogTest, ClosingWithoutAYearSendsNothing) {
  const struct {
    const char* How;
    const char* Typed;
    // Run only once the dialog is open, since the cancel button is looked up through Dialog at
    // that moment.
    std::function<void()> Close;
  } cases[] = {
      {"Escape", "800", [] { Key(VK_ESCAPE, 27); }},
      {"cancel button", "800", [this] { Click(Centre(ChildById(Dialog, kCancelId))); }},
      {"Enter on an empty field", "", [] { Key(VK_RETURN, 13); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.How);
    MakeTimeline("");
    OpenDialog();
    Type(c.Typed);
    c.Close();
    EXPECT_FALSE(IsWindow(Dialog));
    EXPECT_EQ(Timeline->YearBits, std::vector<std::uint32_t>{});
    delete Frame;
  }
}

TEST_F(YearDialogTest, TextThatIsNoNumberKeepsTheDialogOpen) {
  MakeTimeline("");
  OpenDialog();
  // Setting the text directly goes round the field's key filter, which would let no letter in.
  SetWindowText(Edit(), "no year");
  Key(VK_RETURN, 13);
  EXPECT_TRUE(IsWindow(Dialog));
  EXPECT_EQ(Timeline->YearBits, std::vector<std::uint32_t>{});
  EXPECT_EQ(GetCursor(), Arrow());
  // A number too large for a float goes to the last event.
  Trace.clear();
  // Sixty nines are about 1e60, while a float ends near 3.4e38.
  SetWindowText(Edit(), std::string(60, '9').c_str());
  Key(VK_RETURN, 13);
  EXPECT_FALSE(IsWindow(Dialog));
  EXPECT_EQ(ArticleLines(), Strings{GoToLine(12)});
}

TEST_F(YearDialogTest, TimelineDestroyedUnderTheDialogGetsNothingAndOkOnlyCloses) {
  MakeTimeline("");
  OpenDialog();
  Type("800");
  // Takes the timeline away but leaves the dialog, which now holds the handle of a dead window.
  delete Frame;
  Trace.clear();
  Key(VK_RETURN, 13);
  EXPECT_FALSE(IsWindow(Dialog));
  EXPECT_EQ(Lines({"article ", "exception "}), Strings{});
}

}  // namespace
