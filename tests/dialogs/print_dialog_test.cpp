// The print dialog: the name field, the stamp of the print header files and the print commands,
// by the choices and by what the article-media window shows when OK is pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/base/utf8.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Drives the open print dialog through its name field and reads back the text of the print jobs.
// The tests share one course: set up the profile and header files, show an item, open the dialog,
// type and click, then compare the trace, the files and the jobs. Setting up comes first because
// Show and the fixture's SetUp clear the trace, which leaves in it only what the dialog caused.
class PrintDialogTest : public DialogTest {
 protected:
  HWND NameField() const { return Child(kUserNameId); }
  // Types over the selected name in the field.
  void TypeName(const std::string& name) {
    // An empty name injects no character, so without Delete the selected old name would stay in
    // the field.
    if (name.empty()) Key(VK_DELETE);
    // The name is sent by code points, not bytes: "ü" is two bytes in UTF-8 but must arrive as one
    // character.
    for (const char32_t c : base::DecodeUtf8(name)) win::InjectChar(c);
    Pump();
  }
  // The files the print jobs wrote, in order.
  Strings PrintJobs() const {
    Strings texts;
    for (const std::string& line : Lines("print-job ")) {
      // Cuts the quoted file name out of the line. The prefix has 10 characters and the opening
      // quote is the 11th; the 12 taken off the length also count the closing quote. `print-job
      // "a.txt"` has 17 characters, so 5 are taken from position 11: a.txt.
      const std::string file = line.substr(11, line.size() - 12);
      // A job's relative path counts from the scratch content folder, not from the folder the
      // tests run in.
      texts.push_back(ReadText(fs::path(file).is_absolute() ? fs::path(file) : Work / file));
    }
    return texts;
  }
};

TEST_F(PrintDialogTest, OpensWithTheStoredNameSelectedAndTheFocusInTheField) {
  SetUserName("Grace Hopper");
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  ASSERT_NE(NameField(), 0u);
  EXPECT_EQ(GetClassNameOf(NameField()), "Edit");
  EXPECT_EQ(RectIn(NameField(), Dialog), TRect(160, 46, 350, 62));
  const DWORD style = GetWindowStyle(NameField());
  EXPECT_FALSE(style & WS_BORDER);
  EXPECT_TRUE(style & ES_NOHIDESEL);
  EXPECT_TRUE(style & WS_CLIPSIBLINGS);
  EXPECT_EQ(GetWindowTextOf(NameField()), "Grace Hopper");
  // Neither 99 is an expected result, so a message that filled in nothing would fail the checks
  // below.
  DWORD start = 99;
  DWORD end = 99;
  SendMessage(NameField(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
              reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // "Grace Hopper" has 12 characters, so a selection from 0 to 12 covers the whole name and typing
  // replaces it.
  EXPECT_EQ(end, 12u);
  EXPECT_EQ(GetFocus(), NameField());
  EXPECT_EQ(RectIn(Child(kPrintArticleId), Dialog).TopLeft(), TPoint(61, 118));
  EXPECT_EQ(RectIn(Child(kPrintMediaId), Dialog).TopLeft(), TPoint(141, 118));
  SaveShotTo("MX_DIALOG_SHOTS", "PrintWithName", ScreenRect(Dialog));

  // The focus handed to the dialog goes on to the field.
  SetFocus(Dialog);
  EXPECT_EQ(GetFocus(), NameField());
}

// A name typed over the stored one, and the header file of the printed article before and
// after OK.
struct StampCase {
  const char* Name;
  std::string UserName;
  bool Exists;  // whether the header file exists before
  // Used only when Exists is true; otherwise the test removes the header file.
  std::string Before;
  std::string After;
};
// GoogleTest finds this overload by the argument's type and names the case with it in its
// messages, instead of dumping the struct's bytes.
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.Name; }

// Lines past the third, which every stamp must carry over unchanged.
const std::string kLater = "line four\nline five, the last\n";
const std::string kLongLine(300, 'x');
// With the 17 characters of "From the Desk of " the stamped line grows to 267 characters, so all
// that follows it has to move.
const std::string kLongName(250, 'N');

class PrintStamp : public PrintDialogTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(PrintStamp, OkStoresTheNameAndStampsTheHeaderBeforeTheArticlePrints) {
  const StampCase& c = GetParam();
  // Differs from every name typed below, so the profile can hold the expected name only if OK
  // stored it.
  SetUserName("Someone Else Entirely");
  // Listed before the header may be removed. In the MissingFile case the later comparison
  // therefore also proves that the header was made again.
  const std::string headers = FolderListing(Work / "headers");
  if (c.Exists) {
    WriteWork(kArticleHeader, c.Before);
  } else {
    fs::remove(Work / kArticleHeader);
  }
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  TypeName(c.UserName);
  ClickChild(kOkId);

  EXPECT_FALSE(IsWindow(Dialog));
  // One line exactly: SetUserName writes without a trace, so the only profile write seen is the
  // dialog's own.
  EXPECT_EQ(Lines("profile-set "),
            Strings{"profile-set \"Global Config\" \"UserName\" \"" + c.UserName + "\""});
  EXPECT_EQ(UserName(), c.UserName);
  EXPECT_EQ(ReadWork(kArticleHeader), c.After);
  EXPECT_EQ(FolderListing(Work / "headers"), headers) << "no file is left beside the header";
  // The media choice was not clicked, and it starts up while the article's starts down, so the
  // article alone prints.
  EXPECT_EQ(Commands(), Strings{"article " + MainText() + " print"});
  const Strings jobs = PrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  // Finding the text with rfind at position 0 means the job starts with it. The job holding the
  // new name shows that the header was stamped before printing, not after.
  EXPECT_EQ(jobs[0].rfind("From the Desk of " + c.UserName + "\n", 0), 0u) << jobs[0];
}

// The first line is replaced whole, however long, and keeps its kind of line end; the second and
// third keep their text. A file with fewer lines is filled up to three: "From the Desk of\nThe
// Work" gains the missing line end and an empty third line, and an empty or missing file becomes
// the stamp and two empty lines.
INSTANTIATE_TEST_SUITE_P(
    PrintDialog, PrintStamp,
    ::testing::Values(
        StampCase{"ShorterName", "Ada", true,
                  "From the Desk of Someone Else Entirely\nThe Work\nPrivate study\n" + kLater,
                  "From the Desk of Ada\nThe Work\nPrivate study\n" + kLater},
        StampCase{"LongerName", kLongName, true,
                  "From the Desk of\nThe Work\nPrivate study\n" + kLater,
                  "From the Desk of " + kLongName + "\nThe Work\nPrivate study\n" + kLater},
        StampCase{"NameWithAccents", "Jürgen Weiß", true,
                  "From the Desk of Ada\nThe Work\nPrivate study\n" + kLater,
                  "From the Desk of Jürgen Weiß\nThe Work\nPrivate study\n" + kLater},
        StampCase{"EmptyName", "", true, "From the Desk of Ada\nThe Work\nPrivate study\n" + kLater,
                  "From the Desk of \nThe Work\nPrivate study\n" + kLater},
        StampCase{"LinesLongerThanABuffer", "Ada", true,
                  kLongLine + "\n" + kLongLine + "\n" + kLongLine + "\n" + kLater,
                  "From the Desk of Ada\n" + kLongLine + "\n" + kLongLine + "\n" + kLater},
        StampCase{"CarriageReturnsKept", "Ada", true,
                  "From the Desk of\r\nThe Work\r\nPrivate study\r\nline four\r\n",
                  "From the Desk of Ada\r\nThe Work\r\nPrivate study\r\nline four\r\n"},
        StampCase{"FewerThanThreeLines", "Ada", true, "From the Desk of\nThe Work",
                  "From the Desk of Ada\nThe Work\n\n"},
        StampCase{"EmptyFile", "Ada", true, "", "From the Desk of Ada\n\n\n"},
        StampCase{"MissingFile", "Ada", false, "", "From the Desk of Ada\n\n\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrintDialogTest, TheStoredNameReadsBackAsTyped) {
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  TypeName("Jürgen");
  ClickChild(kOkId);
  EXPECT_EQ(UserName(), "J\xC3\xBCrgen") << "stored in UTF-8";
  ASSERT_NE(OpenPrintDialog(), 0u);
  EXPECT_EQ(GetWindowTextOf(NameField()), "Jürgen");
  // Without pointers the message returns the start in the low word and the end in the high word.
  // The end counts characters: "Jürgen" is 6 of them, though 7 bytes in the profile.
  EXPECT_EQ(SendMessage(NameField(), EM_GETSEL), MAKELPARAM(0, 6)) << "all six characters";
}

TEST_F(PrintDialogTest, EnterInTheNameFieldActsAsOk) {
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  TypeName("Ada");
  Key(VK_RETURN, 13);
  EXPECT_FALSE(IsWindow(Dialog));
  EXPECT_EQ(UserName(), "Ada");
  EXPECT_EQ(Commands(), Strings{"article " + MainText() + " print"});
}

// Both choices down: the media window prints first, then the main article, each article after
// its header has been stamped.
struct MediaPrintCase {
  const char* Name;
  // The type handed to Show, which picks the item in the media frame.
  const char* Shown;
  int ViewerCommand;  // what the viewer gets; 0: the fact's article window prints, its header
                      // stamped first
};
void PrintTo(const MediaPrintCase& c, std::ostream* os) { *os << c.Name; }

class PrintBoth : public PrintDialogTest, public ::testing::WithParamInterface<MediaPrintCase> {};

TEST_P(PrintBoth, MediaPrintsBeforeTheArticle) {
  const MediaPrintCase& c = GetParam();
  // Read before anything is printed, to compare with afterwards when the media is no fact.
  const std::string factHeader = ReadWork(kFactHeader);
  Show(c.Shown);
  ASSERT_NE(OpenPrintDialog(), 0u);
  TypeName("Ada");
  // Adds the media to the article, whose choice is down already.
  ClickChild(kPrintMediaId);
  ClickChild(kOkId);

  const bool fact = c.ViewerCommand == 0;
  const std::string media =
      fact ? "article " + FactText() + " print"
           : "viewer-cmd " + Viewer() + " " + std::to_string(c.ViewerCommand) + " send";
  // The comparison covers the order too. The parentheses around Strings are needed because the
  // preprocessor would otherwise split the macro's arguments at the comma inside the braces.
  EXPECT_EQ(Commands(), (Strings{media, "article " + MainText() + " print"}));
  const std::string stamped = "From the Desk of Ada\n";
  EXPECT_EQ(ReadWork(kArticleHeader).rfind(stamped, 0), 0u);
  if (fact) {
    EXPECT_EQ(ReadWork(kFactHeader).rfind(stamped, 0), 0u);
  } else {
    EXPECT_EQ(ReadWork(kFactHeader), factHeader) << "no header is touched for the media";
  }
  const Strings jobs = PrintJobs();
  // The jobs follow the order of the commands: the media's is at 0, the article's at 1.
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[1].rfind(stamped, 0), 0u) << jobs[1];
  if (fact) {
    EXPECT_EQ(jobs[0].rfind(stamped, 0), 0u) << jobs[0];
  }
}

INSTANTIATE_TEST_SUITE_P(PrintDialog, PrintBoth,
                         ::testing::Values(MediaPrintCase{"Picture", "PIC", 7103},
                                           MediaPrintCase{"AtlasMap", "ATLS", 7211},
                                           MediaPrintCase{"Fact", "FACT", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrintDialogTest, MediaAloneLeavesTheArticleAndItsHeader) {
  const std::string header = ReadWork(kArticleHeader);
  Show("ATLS");
  ASSERT_NE(OpenPrintDialog(), 0u);
  // This click puts the media choice down and the next one lifts the article's.
  ClickChild(kPrintMediaId);
  ClickChild(kPrintArticleId);
  ClickChild(kOkId);
  EXPECT_EQ(Commands(), Strings{"viewer-cmd " + Viewer() + " 7211 send"});
  EXPECT_EQ(ReadWork(kArticleHeader), header);
}

TEST_F(PrintDialogTest, MainArticleGoneStillPrintsTheMedia) {
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  ClickChild(kPrintMediaId);
  // The window goes while the dialog is open with both choices down, so OK must cope with an
  // article that was there when the dialog opened. MainText() cannot be used from here on, as it
  // reads through the deleted window.
  delete Owner->MainArticle.Get();
  Pump();
  Trace.clear();
  ClickChild(kOkId);
  EXPECT_EQ(Commands(), Strings{"viewer-cmd " + Viewer() + " 7103 send"});
  EXPECT_FALSE(IsWindow(Dialog));
}

// A header file that cannot be used is skipped with a report; the article still prints, and
// nothing outside the content folder is written.
constexpr const char* kPicture = "pictures/danube-delta.bmp";

struct BadHeaderCase {
  const char* Name;
  // Takes the place of the header's path in the article file.
  const char* Copyright;
  const char* Report;  // the start of the report's text
};
void PrintTo(const BadHeaderCase& c, std::ostream* os) { *os << c.Name; }

class PrintBadHeader : public PrintDialogTest,
                       public ::testing::WithParamInterface<BadHeaderCase> {};

TEST_P(PrintBadHeader, IsSkippedWithAReportAndTheArticleStillPrints) {
  const BadHeaderCase& c = GetParam();
  const fs::path outside = Scratch / "outside.hdr";
  const std::string picture = ReadWork(kPicture);
  // Work is the folder "content" in the scratch folder, so this path names the same file as
  // `outside`.
  WriteWork("../outside.hdr", "Kept\nas\nit was\n");
  fs::create_directory(Work / "headers/folder.hdr");
  std::string article = ReadWork("articles/volcanoes.art");
  // The article must name the usual header: if find came back with npos, replace would throw.
  article.replace(article.find(kArticleHeader), std::string(kArticleHeader).size(), c.Copyright);
  WriteWork("articles/volcanoes.art", article);
  // Loads the article again so that the window takes up the changed header path. This comes before
  // Show, which clears the trace, so the single report counted below comes from the dialog.
  Owner->MainArticle->Init("name=Volcanoes");
  Show("PIC");
  ASSERT_NE(OpenPrintDialog(), 0u);
  TypeName("Ada");
  ClickChild(kOkId);

  const Strings reports = Lines("report ");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind(std::string("report \"") + c.Report, 0), 0u) << reports[0];
  EXPECT_EQ(Commands(), Strings{"article " + MainText() + " print"});
  EXPECT_EQ(ReadText(outside), "Kept\nas\nit was\n");
  EXPECT_EQ(ReadWork(kPicture), picture) << "no other file of the content is stamped";
  EXPECT_FALSE(fs::exists(Work / "articles/new.hdr")) << "nothing is made outside headers/";
  // Catches any stray file beside the content folder, whatever its name.
  EXPECT_EQ(FolderListing(Scratch.Folder()), "content outside.hdr print");
}

// The paths fail in different ways: "headers/../../outside.hdr" begins inside headers/ yet ends
// outside the content folder, so looking at its start is not enough, while the picture exists
// within the content but not under headers/. The backslashes before the quotes are expected
// because the trace escapes quotes within a report.
INSTANTIATE_TEST_SUITE_P(
    PrintDialog, PrintBadHeader,
    ::testing::Values(
        BadHeaderCase{"OutsideTheContentFolder", "../outside.hdr",
                      "The print header file \\\"../outside.hdr\\\" of \\\"Volcanoes\\\" lies "
                      "outside the content folder"},
        BadHeaderCase{"ThroughTheHeadersFolder", "headers/../../outside.hdr",
                      "The print header file \\\"headers/../../outside.hdr\\\""},
        BadHeaderCase{
            "AFolderInItsPlace", "headers/folder.hdr",
            "The print header file \\\"headers/folder.hdr\\\" of \\\"Volcanoes\\\" is a folder:"},
        BadHeaderCase{"APicture", kPicture, "The print header file \\\"pictures/"},
        BadHeaderCase{
            "AMissingFileOutsideTheHeaders", "articles/new.hdr",
            "The print header file \\\"articles/new.hdr\\\" of \\\"Volcanoes\\\" does not "
            "exist"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
