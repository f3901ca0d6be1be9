/*
 * Drives native edit controls with injected clicks, keys and characters and compares their text,
 * selection and pixels with what is expected. A test makes its edits first and then calls Show,
 * which creates the parent's native windows and clicks one edit to give it the focus. Play queues
 * a script and pumps it through, after which TextOf and SelectionOf read the result back. The
 * parent owns the edits and is released before the base fixture's own teardown. Selections and
 * limits count characters, while text lengths and buffer sizes count bytes.
 */
#include "toolkit/edit.h"

#include <cctype>

#include "base/utf8.h"
#include "toolkit_fixture.h"

namespace {

using Events = std::vector<std::string>;

constexpr TRect kField(10, 10, 200, 30);

class EditTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Parent = std::make_unique<CommandParent>(Log);
  }
  void TearDown() override {
    Parent.reset();
    ToolkitTest::TearDown();
  }
  // Makes the parent's native windows and gives the edit the focus with a click.
  void Show(TEdit* edit) {
    ASSERT_TRUE(Parent->Create());
    Pump();
    // The parent's client area starts at the screen's origin, so the edit's attributes serve as
    // screen coordinates. For kField the click lands at (198, 20), right of a short text, and so
    // puts the caret at its end.
    Click(edit->Attr.X + edit->Attr.W - 2, edit->Attr.Y + edit->Attr.H / 2);
    ASSERT_EQ(::GetFocus(), edit->HWindow);
  }
  TEdit* MakeEdit(uint limit = 0, TRect rect = kField) {
    return new TEdit(Parent.get(), 100, "", rect.left, rect.top, rect.Width(), rect.Height(),
                     limit);
  }
  static std::string TextOf(const TEdit& edit) {
    char buffer[256];
    edit.GetText(buffer, sizeof buffer);
    return buffer;
  }
  static std::pair<int, int> SelectionOf(const TEdit& edit) {
    // No test expects position 99, so values left unwritten fail the comparison instead of passing
    // for a caret at 0.
    DWORD start = 99;
    DWORD end = 99;
    ::SendMessage(edit.HWindow, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                  reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
  }
  // Types a script: characters (UTF-8), and <BS>, <DEL>, <LEFT>, <RIGHT>, <HOME>, <END> as keys.
  static void Play(std::string_view script) {
    static const std::pair<std::string_view, UINT> keys[] = {
        {"<BS>", VK_BACK},     {"<DEL>", VK_DELETE}, {"<LEFT>", VK_LEFT},
        {"<RIGHT>", VK_RIGHT}, {"<HOME>", VK_HOME},  {"<END>", VK_END}};
    while (!script.empty()) {
      bool matched = false;
      for (const auto& [name, vk] : keys) {
        // Near the end of the script substr gives a shorter view, which simply compares unequal. A
        // '<' that starts no key name falls through and is typed as a character.
        if (script.substr(0, name.size()) != name) continue;
        win::InjectKey(vk, true);
        // Backspace is a key and a character: character 8 follows the press, and DigitsEdit relies
        // on it arriving through EvChar.
        if (vk == VK_BACK) win::InjectChar(8);
        win::InjectKey(vk, false);
        script.remove_prefix(name.size());
        matched = true;
        break;
      }
      if (matched) continue;
      std::size_t next = 0;
      // NextCharacter moves next past the bytes it reads, 2 for "ř" or 4 for "😀", and the script
      // is shortened by that count.
      win::InjectChar(base::NextCharacter(script, next));
      script.remove_prefix(next);
    }
    Pump();
  }
  // Pixels of `color` inside the field.
  static int CountPixels(const TRect& area, TColor color) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) count += PixelAt(x, y) == Rgb(color);
    }
    return count;
  }
  // The rightmost column with dark ink in the field, or -1.
  static int RightmostInk(const TRect& area) {
    int right = -1;
    // The outermost pixels are left out so that a border is not taken for text.
    for (int y = area.top + 1; y < area.bottom - 1; ++y) {
      for (int x = area.left + 1; x < area.right - 1; ++x) {
        if ((PixelAt(x, y) & 0xFF) < 0x80) right = std::max(right, x);
      }
    }
    return right;
  }

  // Declared before Parent, which keeps a reference to it, so that it is destroyed later.
  Events Log;
  std::unique_ptr<CommandParent> Parent;
};

TEST_F(EditTest, TypingAndEditingKeysWorkAtTheCaretAndOverTheSelection) {
  struct Case {
    const char* Text;
    int SelStart, SelEnd;  // EM_SETSEL before the script; -1 as the end: to the end
    const char* Script;
    const char* Expected;
    int Caret;
  };
  // An arrow key collapses a selection to its near end without a further step: with 1 to 3
  // selected in "Jane", Left goes to 1 and Right to 3. Without a selection it moves by one: from
  // 2, Left gives 1, "-" makes "J-ane" with the caret at 2, two Rights give 4, and "+" ends at 5.
  const Case cases[] = {
      {"Jane Doe", 0, -1, "Ann", "Ann", 3},
      {"Jane Doe", 5, 8, "<BS>", "Jane ", 5},
      {"Jane", 4, 4, "<BS><BS>", "Ja", 2},
      {"Jane", 0, 0, "<BS>", "Jane", 0},
      {"Jane", 0, 0, "<DEL>", "ane", 0},
      {"Jane", 4, 4, "<DEL>", "Jane", 4},
      {"Jane", 1, 3, "<DEL>", "Je", 1},
      {"Jane", 4, 4, "<HOME>X", "XJane", 1},
      {"Jane", 0, 0, "<END>!", "Jane!", 5},
      {"Jane", 2, 2, "<LEFT>-<RIGHT><RIGHT>+", "J-an+e", 5},
      {"Jane", 0, 0, "<LEFT><LEFT>a", "aJane", 1},
      {"Jane", 1, 3, "<LEFT>|", "J|ane", 2},
      {"Jane", 1, 3, "<RIGHT>|", "Jan|e", 4},
      {"12", 2, 2, "\r\x1b\t", "12", 2},  // Enter, Escape and Tab type nothing
      // Positions, Backspace, Delete and the selection count characters, not bytes.
      {"Dvořák", 6, 6, "<BS><BS>", "Dvoř", 4},
      {"Dvořák", 3, 4, "r", "Dvorák", 4},
      {"Dvořák", 2, 2, "<RIGHT><DEL>", "Dvoák", 3},
      {"日本", 2, 2, "<LEFT><DEL>語", "日語", 2},
      {"", 0, 0, "Jürgen 😀<LEFT>!", "Jürgen !😀", 8},
      {"été", 0, -1, "ÉTÉ\u0085", "ÉTÉ", 3},  // a C1 control character types nothing
  };
  TEdit* edit = MakeEdit();
  Show(edit);
  // One edit serves all the cases, so text and selection are set anew, the text first because the
  // selection is given in its positions.
  for (const Case& c : cases) {
    ::SendMessage(edit->HWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.Text));
    ::SendMessage(edit->HWindow, EM_SETSEL, static_cast<WPARAM>(c.SelStart), c.SelEnd);
    Play(c.Script);
    EXPECT_EQ(TextOf(*edit), c.Expected) << c.Text << " + " << c.Script;
    EXPECT_EQ(SelectionOf(*edit), std::make_pair(c.Caret, c.Caret)) << c.Text << " + " << c.Script;
  }
}

TEST_F(EditTest, TextLimitStopsTypingOnlyWhenTheTextWouldGrowPastIt) {
  TEdit* edit = MakeEdit(4);
  Show(edit);
  Play("abcdef");
  EXPECT_EQ(TextOf(*edit), "abcd");
  // Typing over a selection counts what it replaces.
  edit->SetSelection(1, 3);
  // X replaces the selected "bc" and leaves "aXd", Y brings it back to four characters, and Z is
  // refused.
  Play("XYZ");
  EXPECT_EQ(TextOf(*edit), "aXYd");
  Play("<BS>1");
  EXPECT_EQ(TextOf(*edit), "aX1d");
  ::SendMessage(edit->HWindow, EM_LIMITTEXT, 6);
  Play("<END>efgh");
  EXPECT_EQ(TextOf(*edit), "aX1def");
  edit->SetText("");
  // Six characters in 14 bytes fill the limit of 6, so the x is refused.
  Play("äöüß日本x");
  EXPECT_EQ(TextOf(*edit), "äöüß日本") << "the limit counts characters";
}

TEST_F(EditTest, TextMessagesReadAndWriteTheText) {
  TEdit* edit = MakeEdit();
  Show(edit);
  const char* name = "Jane Doe";
  EXPECT_EQ(::SendMessage(edit->HWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name)), 1);
  EXPECT_EQ(::SendMessage(edit->HWindow, WM_GETTEXTLENGTH), 8);
  EXPECT_EQ(edit->GetTextLen(), 8);

  char small[5] = "????";
  EXPECT_EQ(::SendMessage(edit->HWindow, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)),
            4);
  EXPECT_STREQ(small, "Jane");
  // A size of 1 has room for the terminator alone, so nothing is copied and the old text is still
  // cleared.
  EXPECT_EQ(edit->GetText(small, 1), 0);
  EXPECT_STREQ(small, "");

  edit->SetText("Ann");
  EXPECT_EQ(TextOf(*edit), "Ann");
  EXPECT_EQ(SelectionOf(*edit), std::make_pair(0, 0));
  ::SendMessage(edit->HWindow, EM_SETSEL, 1, 99);
  EXPECT_EQ(SelectionOf(*edit), std::make_pair(1, 3));
  // Without pointers the answer is packed into the result, the start in the low word and the end
  // in the high word.
  EXPECT_EQ(::SendMessage(edit->HWindow, EM_GETSEL), MAKELPARAM(1, 3));
}

TEST_F(EditTest, TextIsGivenInUtf8AndNeverCutInsideACharacter) {
  TEdit* edit = MakeEdit();
  Show(edit);
  edit->SetText("J\xFCrgen");  // a Latin-1 byte reads as its character
  EXPECT_EQ(TextOf(*edit), "Jürgen");
  EXPECT_EQ(::SendMessage(edit->HWindow, WM_GETTEXTLENGTH), 7) << "bytes, as a buffer needs";
  ::SendMessage(edit->HWindow, EM_SETSEL, 0, -1);
  // The selection ends at 6 where the length above is 7, because "ü" is one character in two
  // bytes.
  EXPECT_EQ(SelectionOf(*edit), std::make_pair(0, 6));
  char buffer[4] = "???";
  EXPECT_EQ(edit->GetText(buffer, 4), 3);
  EXPECT_STREQ(buffer, "Jü");
  EXPECT_EQ(edit->GetText(buffer, 3), 1) << "ü does not fit in two bytes with the J";
  EXPECT_STREQ(buffer, "J");
}

// Takes digits and Backspace only, as a year field does.
class DigitsEdit : public TEdit {
 public:
  using TEdit::TEdit;
  // VK_BACK has the value 8, the same as the Backspace character, so the comparison lets that
  // character through to the base.
  void EvChar(uint key, uint repeat, uint flags) {
    if (std::isdigit(static_cast<int>(key)) || key == VK_BACK) TEdit::EvChar(key, repeat, flags);
  }
  DECLARE_RESPONSE_TABLE(DigitsEdit);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(DigitsEdit, TEdit)
  EV_WM_CHAR,
END_RESPONSE_TABLE;
// clang-format on

TEST_F(EditTest, DerivedEditFiltersCharactersThroughItsOwnEntry) {
  auto* edit = new DigitsEdit(Parent.get(), 123, "", 10, 10, 190, 20);
  Show(edit);
  // The filter passes 8, 0, 0 and 5, and Backspace then takes the 5 away.
  Play("8a0-.0 5<BS>");
  EXPECT_EQ(TextOf(*edit), "800");
  Play("<HOME><DEL>");  // keys still reach the base's handling
  EXPECT_EQ(TextOf(*edit), "00");
}

TEST_F(EditTest, ClickTakesTheFocusAndPutsTheCaretNearestThePointer) {
  TEdit* first = MakeEdit(0, {10, 10, 200, 30});
  TEdit* second = MakeEdit(0, {10, 40, 200, 60});
  first->SetText("WWWŴ");
  second->SetText("WWWW");
  Show(first);
  EXPECT_EQ(SelectionOf(*first), std::make_pair(4, 4));  // clicked far right of the text
  // One pixel inside the second field's left edge, so the nearest position is before the first W.
  Click(11, 50);
  EXPECT_EQ(::GetFocus(), second->HWindow);
  EXPECT_EQ(SelectionOf(*second), std::make_pair(0, 0));
  Play("x");
  EXPECT_EQ(TextOf(*second), "xWWWW");
  EXPECT_EQ(TextOf(*first), "WWWŴ");
}

TEST_F(EditTest, SelectionShowsWithTheFocusOrWithNoHideSel) {
  TEdit* plain = MakeEdit(0, {10, 10, 200, 30});
  TEdit* keeps = MakeEdit(0, {10, 40, 200, 60});
  keeps->Attr.Style |= ES_NOHIDESEL;
  TEdit* other = MakeEdit(0, {10, 70, 200, 90});
  for (TEdit* edit : {plain, keeps}) {
    edit->SetText("Jane Doe");
    // Set before the native windows exist, the selection has to survive their creation.
    edit->SetSelection(0, -1);
  }
  Show(other);
  const TColor navy(0, 0, 128);
  EXPECT_EQ(CountPixels({10, 10, 200, 30}, navy), 0);
  // A lower bound is enough, since the glyphs cover part of the highlight.
  EXPECT_GT(CountPixels({10, 40, 200, 60}, navy), 100);
  SaveShot("edits_unfocused", {0, 0, 210, 100});

  plain->SetFocus();
  Pump();
  EXPECT_GT(CountPixels({10, 10, 200, 30}, navy), 100);
  SaveShot("edits_focused", {0, 0, 210, 100});
}

TEST_F(EditTest, SetFontDrawsTheTextWithThatFont) {
  const TFont big("MS Sans Serif", -22);
  TEdit* edit = MakeEdit(0, {10, 10, 290, 40});
  edit->SetText("MMMM");
  Show(edit);
  // Show left the caret at the end; moving it to the start keeps it out of the measurement of the
  // text's right edge.
  edit->SetSelection(0, 0);
  Pump();
  const int normal = RightmostInk({10, 10, 290, 40});
  ::SendMessage(edit->HWindow, WM_SETFONT, big.GetHandle(), 1);
  Pump();
  EXPECT_EQ(::SendMessage(edit->HWindow, WM_GETFONT), static_cast<LRESULT>(big.GetHandle()));
  const int larger = RightmostInk({10, 10, 290, 40});
  // RightmostInk gives -1 for an empty field, so this makes sure that the comparison below starts
  // from drawn text.
  EXPECT_GT(normal, 10);
  EXPECT_GT(larger, normal + 20);
  SaveShot("edit_big_font", {0, 0, 310, 50});
}

TEST_F(EditTest, BorderStyleDrawsABorder) {
  TEdit* bordered = MakeEdit(0, {10, 10, 100, 30});
  TEdit* bare = MakeEdit(0, {10, 40, 100, 60});
  // Must be cleared before Show creates the window; the same top row then shows the white
  // background instead of the border.
  bare->Attr.Style &= ~WS_BORDER;
  Show(bordered);
  EXPECT_EQ(PixelAt(50, 10), Rgb(TColor::Black));
  EXPECT_EQ(PixelAt(50, 40), Rgb(TColor::White));
}

}  // namespace
