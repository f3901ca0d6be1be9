/*
 * Checks the two ways text leaves the article control: copying to the clipboard and printing to
 * numbered job files, a text file with a PDF beside it. A typical case makes the control, loads an
 * article, calls CopyArticle or PrintArticle, then compares the trace lines with the clipboard or
 * with the files under the print folder. The control must be made and an article loaded before
 * either call. The failure cases block the print folder or limit file size, and look at the report
 * line and at the outcome handed to the job observer.
 */
#include <signal.h>
#include <sys/resource.h>

#include <regex>

#include "artctl/clipboard.h"
#include "gdi/font_fallback.h"
#include "sample_articles.h"
#include "support/pdf_reader.h"

namespace {

// Ends every paragraph with one newline, the last included, so {"a", "b"} gives "a\nb\n" and an
// empty list gives an empty text.
std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const std::string& paragraph : paragraphs) text += paragraph + "\n";
  return text;
}

TEST_F(ArticleControl, CopyTakesThePageShownUnlessTheWholeArticleIsAsked) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  control.CopyArticle();
  const std::string first = clipboard::Text();
  control.Page(1);
  control.CopyArticle();
  const std::string second = clipboard::Text();
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.rfind("Paragraph 0. ", 0), 0u) << first;
  EXPECT_EQ(second.find("Paragraph 0."), std::string::npos) << second;
  // Looks for the second page's first line in the first page's text. An empty second copy fails
  // here too, because an empty text is found at 0.
  EXPECT_EQ(first.find(second.substr(0, second.find('\n'))), std::string::npos)
      << "the second page repeats a line of the first";

  control.SetOptions("copyentirearticle");
  control.CopyArticle();
  EXPECT_EQ(clipboard::Text(), "A long article\n\n" + Joined(LongParagraphs(kLongParagraphs)));

  const auto copies = Lines("article " + Handle() + " copy");
  ASSERT_EQ(copies.size(), 3u);
  // The search runs from the end, so it stops at the last copy line. On a reverse iterator at[-1]
  // is the entry traced just after it; the check against rbegin makes sure there is one before it
  // is read.
  const auto at = std::find(Trace.rbegin(), Trace.rend(), copies.back());
  ASSERT_NE(at, Trace.rbegin());
  EXPECT_EQ(at[-1], "clipboard " + trace::Quote(clipboard::Text()))
      << "the clipboard line follows the copy line";
}

TEST_F(ArticleControl, PrintWritesTheHeaderLinesThenTitleAndText) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  control.PrintArticle();
  control.PrintArticle();

  EXPECT_EQ(Lines("article " + Handle() + " print").size(), 2u);
  EXPECT_EQ(Lines("print-job"), (std::vector<std::string>{"print-job \"print/Short-1.txt\"",
                                                          "print-job \"print/Short-2.txt\""}));
  const std::string expected =
      "From the Desk of\nLine two\nLine three\n\nA short article\n\n"
      "One short paragraph.\nAnd a second one.\n";
  EXPECT_EQ(Read(Content / "print/Short-1.txt"), expected);
  EXPECT_EQ(Read(Content / "print/Short-2.txt"), expected) << "a second print is a new job";
}

TEST_F(ArticleControl, PrintWithoutAReadableHeaderPrintsTitleAndText) {
  // Has to happen before the article is loaded and printed, so that no header lines can be had at
  // any point.
  std::filesystem::remove(Content / "headers/short.hdr");
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  control.PrintArticle();
  EXPECT_EQ(Read(Content / "print/Short-1.txt"),
            "A short article\n\nOne short paragraph.\nAnd a second one.\n");
}

TEST_F(ArticleControl, PrintThatCannotBeWrittenIsReportedNotTraced) {
  Write("print", "a file where the print folder should be");
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  control.PrintArticle();
  EXPECT_TRUE(Lines("print-job").empty());
  EXPECT_EQ(Lines("report").size(), 1u);
}

TEST_F(ArticleControl, PrintJobNamedByTheArticleStaysInThePrintFolder) {
  Write("articles/odd.art",
        ArticleText("Name: ../../Up and out\nNumber: 4\nTitle: Odd", {}, {"Text."}));
  ZArticleChildWindow& control = MakeControl();
  ASSERT_TRUE(control.LoadArticle(4L));
  control.PrintArticle();
  EXPECT_EQ(Lines("print-job"),
            std::vector<std::string>{"print-job \"print/------Up-and-out-1.txt\""});
  EXPECT_EQ(Read(Content / "print/------Up-and-out-1.txt"), "Odd\n\nText.\n");
}

// The PDF beside each text job holds the same words, the header's three lines first, page by
// page; a PDF a reader extracts the text from.
TEST_F(ArticleControl, PrintLaysTheJobOutAsPdfPagesOfTheSameText) {
  if (!HavePdfTools()) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
  Write("articles/huge.art", ArticleText("Name: Huge\nNumber: 3\nTitle: A huge article\n"
                                         "Copyright: headers/short.hdr",
                                         {}, LongParagraphs(60)));
  // MinPages and MaxPages are both inclusive: the short article must fit one page, while the sixty
  // long paragraphs must break over at least three.
  struct Case {
    long Number;
    const char* Job;
    std::size_t MinPages, MaxPages;
  };
  for (const Case& c : {Case{1, "Short-1", 1, 1}, Case{3, "Huge-1", 3, 20}}) {
    ZArticleChildWindow& control = MakeControl();
    ASSERT_TRUE(control.LoadArticle(c.Number));
    control.PrintArticle();
    const auto pdf = Content / "print" / (std::string(c.Job) + ".pdf");
    // The trace runs on through the loop, so back() picks the job of this pass.
    EXPECT_EQ(Lines("print-pdf").back(), "print-pdf \"print/" + std::string(c.Job) + ".pdf\"");
    const auto pages = PdfPages(pdf);
    ASSERT_TRUE(pages) << pdf << " cannot be read";
    std::string all;
    for (const std::string& page : *pages) all += page + "\n";
    const std::string text = Read(Content / "print" / (std::string(c.Job) + ".txt"));
    // Words are compared, not raw text, because lines and pages break at different places in the
    // two files.
    EXPECT_EQ(Words(all), Words(text)) << c.Job;
    EXPECT_EQ(pages->front().rfind("From the Desk of\nLine two\nLine three\n", 0), 0u)
        << pages->front();
    EXPECT_GE(pages->size(), c.MinPages) << c.Job;
    EXPECT_LE(pages->size(), c.MaxPages) << c.Job;
    EXPECT_EQ(PdfPictureCount(pdf), 0);
    // MakeControl overwrites Window on the next pass, so the old one is deleted here. Null keeps
    // TearDown from deleting it a second time after the last pass.
    delete Window;
    Window = nullptr;
  }
}

// What the screen's face lacks prints from the face that the screen draws it from: the PDF holds
// the Japanese title and line, and embeds that face beside the text's own.
TEST_F(ArticleControl, PrintSetsJapaneseInTheFaceTheScreenDrawsItFrom) {
  if (!HavePdfTools()) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
  const gdi::FaceLocation* japanese = gdi::FallbackFaceFor(U'国');
  ASSERT_NE(japanese, nullptr) << "no font holds Japanese (Debian package fonts-wqy-microhei)";
  // One font file can hold several faces, so the index goes along with the file name.
  const auto faceName = CommandOutput("fc-query -i " + std::to_string(japanese->Index) +
                                      " -f '%{postscriptname}' " + ShellQuoted(japanese->File));
  ASSERT_TRUE(faceName && !faceName->empty()) << japanese->File;
  Write("articles/flags.art",
        ArticleText("Name: Flags\nNumber: 5\nTitle: 日の丸", {},
                    {"The red disc of Japan.",
                     "日の丸は日本の国旗です。 Japan calls its flag the circle of the sun."}));
  ZArticleChildWindow& control = MakeControl();
  ASSERT_TRUE(control.LoadArticle(5L));
  control.PrintArticle();
  const auto pdf = Content / "print/Flags-1.pdf";
  const auto pages = PdfPages(pdf);
  ASSERT_TRUE(pages && pages->size() == 1u) << pdf;
  EXPECT_EQ(Words(pages->front()), Words(Read(Content / "print/Flags-1.txt")));
  const auto fonts = CommandOutput("pdffonts " + ShellQuoted(pdf));
  ASSERT_TRUE(fonts);
  // An embedded subset is listed as a tag, a plus sign and the face name; the three "yes" columns
  // are embedded, subset and Unicode map. The dot does not match a newline, so all of it must
  // stand in one row.
  const std::regex embedded("\\+" + *faceName + " .* yes +yes +yes");
  EXPECT_TRUE(std::regex_search(*fonts, embedded)) << *faceName << " is not embedded:\n" << *fonts;
}

// A disk that fills up (here a file-size limit that the text job fits and its PDF does not).
TEST_F(ArticleControl, PdfThatCannotBeWrittenIsReportedAndLeavesTheTextJob) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  printer::Outcome observed;
  // The observer refers to a local variable, so the earlier one is put back before the test ends.
  const auto before = printer::SetJobObserver([&](const printer::Outcome& o) { observed = o; });
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default this signal ends the process; ignored, the write past the limit fails with an error
  // instead.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  // The text job takes 94 bytes and fits in 500. Only the soft limit is lowered, since an
  // unprivileged process could not raise the hard one again.
  const rlimit limit{500, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
  control.PrintArticle();
  // The limit holds for the whole process, so it is lifted before anything else is checked.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  printer::SetJobObserver(before);
  EXPECT_EQ(Lines("print-job"), std::vector<std::string>{"print-job \"print/Short-1.txt\""});
  EXPECT_TRUE(Lines("print-pdf").empty());
  EXPECT_EQ(Lines("report").size(), 1u);
  EXPECT_EQ(observed.File, (Content / "print/Short-1.txt").string()) << "the text job is named";
  EXPECT_EQ(observed.Failed, (Content / "print/Short-1.pdf").string());
  EXPECT_FALSE(std::filesystem::exists(Content / "print/Short-1.pdf")) << "no PDF cut short";
}

// A job never writes over a file: a PDF kept without its text file (a reader's annotated copy),
// a text file kept without its PDF, or anything else in the way is passed by.
TEST_F(ArticleControl, PrintJobsTakeNamesThatNoFileHas) {
  const auto print = Content / "print";
  // Each of the first three numbers is blocked in another way: 1 by a PDF, 2 by a text file, 3 by
  // a folder. The job must therefore take 4 for both of its files.
  std::filesystem::create_directories(print / "Short-3.txt");
  Write("print/Short-1.pdf", "annotated");
  Write("print/Short-2.txt", "kept");
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  control.PrintArticle();
  EXPECT_EQ(Lines("print-pdf"), std::vector<std::string>{"print-pdf \"print/Short-4.pdf\""});
  EXPECT_EQ(Read(print / "Short-1.pdf"), "annotated");
  EXPECT_EQ(Read(print / "Short-2.txt"), "kept");
  EXPECT_FALSE(std::filesystem::exists(print / "Short-1.txt")) << "no text file left behind";
  EXPECT_FALSE(std::filesystem::exists(print / "Short-2.pdf"));
  EXPECT_TRUE(std::filesystem::exists(print / "Short-4.txt"));
}

// A print folder that is a file: the job is reported, the observer told why.
TEST_F(ArticleControl, PrintIntoAFolderThatCannotBeMadeTellsWhy) {
  Write("print", "a file");
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  // Starts with a text that the checks below reject, so an observer that is never called cannot
  // pass for one told of an empty File.
  printer::Outcome observed{"not told", {}, {}};
  const auto before = printer::SetJobObserver([&](const printer::Outcome& o) { observed = o; });
  control.PrintArticle();
  printer::SetJobObserver(before);
  EXPECT_TRUE(Lines("print-job").empty());
  EXPECT_EQ(Lines("report").size(), 1u);
  EXPECT_EQ(observed.File, "");
  EXPECT_NE(observed.Reason, "") << observed.Failed;
}

}  // namespace
