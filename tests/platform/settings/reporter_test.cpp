/*
 * Checks that each call of reporter writes to both the trace and standard error. Line breaks in
 * the message are escaped in the trace and become " / " on standard error, which keeps each report
 * on one line.
 */
#include "settings/reporter.h"

#include <gtest/gtest.h>

#include "trace_capture.h"

namespace {

TEST(ReporterTest, ReportGoesToTheTraceAndAsOneLineToStandardError) {
  TraceCapture trace;
  testing::internal::CaptureStderr();
  reporter("Media header invalid in\nFile: media.pak\nat Offset: 96", "MxMainArticle::Pronounce",
           static_cast<ZEReporterFlag>(2), "mainart", 412);
  // Null texts are written as empty ones, and ZRF_INFO makes the line start with "note" instead of
  // "error".
  reporter(nullptr, nullptr, ZRF_INFO, nullptr, 0);
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(trace.Lines, (std::vector<std::string>{
                             R"(report "Media header invalid in\nFile: media.pak\nat Offset: 96" )"
                             R"(where="MxMainArticle::Pronounce" flag=2 file="mainart" line=412)",
                             R"(report "" where="" flag=0 file="" line=0)"}));
  EXPECT_EQ(errors,
            "error in MxMainArticle::Pronounce (mainart, line 412): Media header invalid in / "
            "File: media.pak / at Offset: 96\n"
            "note in  (, line 0): \n");
}

}  // namespace
