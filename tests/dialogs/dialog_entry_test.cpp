// What the copy and the print dialog have in common: the entry points that make them over an
// article-media window, where they stand, and how they close without acting.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/frame/bitmap_manager.h"

namespace {

using Entry = HWND (*)(HWND, const char*);

struct Kind {
  const char* Class;
  Entry Open;
};
constexpr Kind kKinds[] = {{"MxCopyDlg", copydlg}, {"MxPrintDlg", printdlg}};

// A command string that names no article-media window; "$host" becomes the host's handle and
// "$gone" the handle of a window that has been destroyed.
struct NullCase {
  const char* Name;
  const char* Command;
};
void PrintTo(const NullCase& c, std::ostream* os) { *os << c.Name; }

class DialogEntryNull : public DialogTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(DialogEntryNull, MakesNoDialog) {
  auto* gone = new TWindow(Host, "gone");
  ASSERT_TRUE(gone->Create());
  const std::string goneHandle = Str(*gone);
  delete gone;
  std::string command = GetParam().Command;
  for (const auto& [name, value] : {std::pair{"$host", Str(*Host)}, {"$gone", goneHandle}}) {
    if (const auto at = command.find(name); at != std::string::npos)
      command.replace(at, std::string(name).size(), value);
  }
  for (const Kind& kind : kKinds) {
    Trace.clear();
    EXPECT_EQ(kind.Open(*Host, command.c_str()), 0u) << kind.Class << " for " << command;
    EXPECT_EQ(FindByClass(*Host, kind.Class), 0u);
    EXPECT_TRUE(Lines("created ").empty()) << kind.Class;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogEntryNull,
    ::testing::Values(NullCase{"EmptyCommand", ""}, NullCase{"OtherKeysOnly", "TimelineHandle=5"},
                      NullCase{"EmptyValue", "ArticleMedia="}, NullCase{"Zero", "ArticleMedia=0"},
                      NullCase{"NotANumber", "ArticleMedia=window"},
                      NullCase{"TooLarge", "ArticleMedia=99999999999"},
                      NullCase{"NoWindowObject", "ArticleMedia=$gone"},
                      NullCase{"NotAnArticleMediaWindow", "ArticleMedia=$host"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where each dialog stands, centred in (0, 36, 640, 396) of the host, and its buttons.
struct LayoutCase {
  const char* Name;
  Entry Open;
  const char* Class;
  const char* Caption;
  TRect Place;
  TPoint Ok;
  TPoint Cancel;
  std::vector<std::string> Bitmaps;  // read in this order
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class DialogLayout : public DialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DialogLayout, OpensCentredOverTheHostWithItsButtons) {
  const LayoutCase& c = GetParam();
  Show("PIC");
  std::vector<std::string> read;
  const auto old = ZBitmapManager::SetLoadObserver([&read](const std::string& file) {
    read.push_back(std::filesystem::path(file).filename().string());
  });
  ASSERT_NE(Open(c.Open), 0u);
  ZBitmapManager::SetLoadObserver(old);
  EXPECT_EQ(read, c.Bitmaps);
  EXPECT_EQ(GetClassNameOf(Dialog), c.Class);
  EXPECT_EQ(GetWindowTextOf(Dialog), c.Caption);
  EXPECT_EQ(GetParent(Dialog), HWND(*Host));
  EXPECT_EQ(RectIn(Dialog, *Host), c.Place);
  for (const auto& [id, at] : {std::pair{kOkId, c.Ok}, {kCancelId, c.Cancel}}) {
    ASSERT_NE(Child(id), 0u) << id;
    EXPECT_EQ(GetClassNameOf(Child(id)), "MxAnimButton");
    EXPECT_EQ(RectIn(Child(id), Dialog), TRect(at, TSize(96, 32))) << id;
  }
  SaveShotTo("MX_DIALOG_SHOTS", c.Name, ScreenRect(Dialog));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout,
                         ::testing::Values(LayoutCase{"Copy",
                                                      copydlg,
                                                      "MxCopyDlg",
                                                      "CopyWindow",
                                                      TRect(120, 96, 520, 336),
                                                      TPoint(274, 125),
                                                      TPoint(262, 183),
                                                      {"00o05.bmp", "00i09.bmp", "00i10.bmp",
                                                       "00i16.bmp", "00i17.bmp"}},
                                           LayoutCase{"Print",
                                                      printdlg,
                                                      "MxPrintDlg",
                                                      "PrintWindow",
                                                      TRect(120, 91, 520, 341),
                                                      TPoint(273, 137),
                                                      TPoint(263, 195),
                                                      {"00o06.bmp", "00i09.bmp", "00i10.bmp",
                                                       "00i16.bmp", "00i17.bmp"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The media choice each dialog offers for what the article-media window shows.
struct OfferCase {
  const char* Name;
  const char* Shown;  // the item in the media frame
  const char* Type;   // the window's media type code then
  bool ViewerGone;    // the viewer's window destroyed since
  bool Copy;          // the copy dialog offers the media item
  bool Print;         // the print dialog offers it
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.Name; }

class DialogOffers : public DialogTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DialogOffers, MediaChoiceFollowsTheShownMediaType) {
  const OfferCase& c = GetParam();
  Show(c.Shown);
  Owner->MediaType = c.Type;
  if (c.ViewerGone) DestroyWindow(Owner->ViewerWindow);

  ASSERT_NE(OpenCopyDialog(), 0u);
  EXPECT_EQ(CopyChoiceCount(), c.Copy ? 2 : 1);
  ClickChild(kCancelId);
  ASSERT_NE(OpenPrintDialog(), 0u);
  EXPECT_NE(Child(kPrintArticleId), 0u);
  EXPECT_EQ(Child(kPrintMediaId) != 0, c.Print);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogOffers,
    ::testing::Values(OfferCase{"Picture", "PIC", "PIC", false, true, true},
                      OfferCase{"PictureInLowerCase", "PIC", "pic", false, true, true},
                      OfferCase{"Fact", "FACT", "FACT", false, true, true},
                      OfferCase{"AtlasMap", "ATLS", "ATLS", false, false, true},
                      OfferCase{"Video", "VID", "VID", false, false, false},
                      OfferCase{"Sound", "AUD", "AUD", false, false, false},
                      OfferCase{"UnknownTypeCode", "PIC", "xxxx", false, false, false},
                      OfferCase{"PictureViewerGone", "PIC", "PIC", true, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// How a dialog is closed: Cancel sends nothing, nor does OK once the window that the dialog
// serves is gone; either way the dialog closes and no name is stored. (In the print dialog the
// focus is in the name field, which keeps Escape.)
enum class Closing { CancelButton, EscapeKey, OkButton, EnterKey };

struct CloseCase {
  const char* Name;
  Entry Open;
  Closing How;
  bool SourceGone;  // the article-media window is deleted while the dialog is open
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class DialogClose : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DialogClose, ClosesWithoutCommands) {
  const CloseCase& c = GetParam();
  Show("PIC");
  ASSERT_NE(Open(c.Open), 0u);
  const std::string header = ReadWork(kArticleHeader);
  if (c.SourceGone) {
    SendMessage(*Owner, WM_CLOSE, 0, 0);
    Owner = nullptr;
    Pump();
    Trace.clear();
    ASSERT_TRUE(IsWindow(Dialog));
  }
  switch (c.How) {
    case Closing::CancelButton:
      ClickChild(kCancelId);
      break;
    case Closing::EscapeKey:
      Key(VK_ESCAPE, 27);
      break;
    case Closing::OkButton:
      ClickChild(kOkId);
      break;
    case Closing::EnterKey:
      Key(VK_RETURN, 13);
      break;
  }
  EXPECT_FALSE(IsWindow(Dialog));
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(Lines({"profile-set ", "clipboard ", "print-job "}).empty());
  EXPECT_EQ(ReadWork(kArticleHeader), header);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogClose,
    ::testing::Values(CloseCase{"CopyCancelButton", copydlg, Closing::CancelButton, false},
                      CloseCase{"CopyEscape", copydlg, Closing::EscapeKey, false},
                      CloseCase{"PrintCancelButton", printdlg, Closing::CancelButton, false},
                      CloseCase{"CopyOkWithoutSource", copydlg, Closing::OkButton, true},
                      CloseCase{"CopyEnterWithoutSource", copydlg, Closing::EnterKey, true},
                      CloseCase{"PrintOkWithoutSource", printdlg, Closing::OkButton, true},
                      CloseCase{"PrintEnterWithoutSource", printdlg, Closing::EnterKey, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
