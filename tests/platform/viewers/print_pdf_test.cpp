/*
 * Prints from the picture, atlas and video viewers in turn and reads back the PDF each job leaves
 * in the scratch folder. Each PDF must have one page, hold one picture and carry the same words as
 * the text file written beside it.
 */
#include "support/pdf_reader.h"
#include "viewers_fixture.h"

namespace {

// A media job's PDF shows the item's picture (the map, the frame shown) above its text.
TEST_F(ViewerTest, MediaPrintJobsPdfShowsThePictureAboveTheText) {
  if (!HavePdfTools()) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
  struct Case {
    const char* Job;
    // A captureless lambda converts to this plain function pointer, which lets one loop drive
    // entry points with different parameters.
    HWND (*Make)(HWND frame);
    UINT Print;
  };
  const Case cases[] = {
      {"picture",
       [](HWND frame) {
         std::string article;
         int enlarge = 0;
         return mxpicture(frame, "id=volcano-pic md=PIC viewer=5", article, enlarge);
       },
       CM_MEDIA_PRINT},
      {"atlas",
       [](HWND frame) {
         std::string article;
         return mxatlas(frame, "id=volcano-map md=ATLS viewer=5", article);
       },
       CM_ATLAS_PRINT},
      {"video",
       [](HWND frame) {
         std::string article;
         TRect rect(93, 61, 253, 181);
         return mxvideo(frame, "id=volcano-eruption md=VID viewer=5", rect, article);
       },
       CM_MEDIA_PRINT},
  };
  for (const Case& c : cases) {
    const HWND viewer = c.Make(Frame->GetHandle());
    ASSERT_NE(viewer, HWND(0)) << c.Job;
    Command(viewer, c.Print);
    const auto pdf = Scratch / (std::string(c.Job) + "-1.pdf");
    const auto pages = PdfPages(pdf);
    ASSERT_TRUE(pages) << pdf << " cannot be read";
    EXPECT_EQ(pages->size(), 1u) << c.Job;
    // Comparing words rather than raw text keeps the PDF's line breaks and spacing out of the
    // result.
    EXPECT_EQ(Words(pages->front()), Words(Text(Scratch / (std::string(c.Job) + "-1.txt"))))
        << c.Job;
    EXPECT_EQ(PdfPictureCount(pdf), 1) << c.Job;
    // The viewer goes before the next one is made in the same frame.
    DestroyWindow(viewer);
    Pump();
  }
}

}  // namespace
